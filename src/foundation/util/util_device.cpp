/*
 * Passes device queries and vibration on to shared platform services. The timed Vibrate steps
 * through a list of turn fractions, and its position lives in shared state so that it lasts from
 * one tick to the next.
 */
#include <array>

#include "engine/shared_state.h"
#include "foundation/profile/settings.h"
#include "foundation/services/etcetera.h"
#include "foundation/util/util.h"
#include "platform/system/device.h"
#include "platform/system/vibrator.h"

namespace skarnel::Util {
namespace {

// The fractions of a turn at which it buzzes.
constexpr std::array arrVibratePer = {0.02f, 0.5f};

struct TurnVibration {
  int nextThreshold = 0;
};

}  // namespace

void Vibrate() {
  if (Settings::IsVibrationOn()) Shared<platform::Vibrator>().Vibrate();
}

void Vibrate(float fTimer, float fMaxTimerToChaal) {
  const int index = iVibrateIndex();
  // The index equals the list's size once both buzzes are done, which also keeps at() in range.
  if (!Settings::IsVibrationOn() || index >= std::ssize(arrVibratePer)) return;
  // With a maximum of 30 the thresholds are 0.6 and 15. One call passes at most one of them, so a
  // jump from 0 to 20 buzzes on this tick and again on the next.
  if (fTimer < arrVibratePer.at(index) * fMaxTimerToChaal) return;
  SetIVibrateIndex(index + 1);
  Vibrate();
}

int iVibrateIndex() { return Shared<TurnVibration>().nextThreshold; }
void SetIVibrateIndex(int value) { Shared<TurnVibration>().nextThreshold = value; }

std::string DeviceId() { return Shared<platform::Device>().UniqueIdentifier(); }
std::string DeviceModel() { return Shared<platform::Device>().Model(); }

bool CheckIfAndroidAppIsInstalled(const std::string& packageName) { return Etcetera::IsAppInstalled(packageName); }

}  // namespace skarnel::Util
