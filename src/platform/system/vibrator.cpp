/*
 * Buzzes through SDL's haptic subsystem, which is started at the first buzz. The search runs once,
 * and the device it settles on serves the later buzzes too; without one, a buzz does nothing.
 */
#include "platform/system/vibrator.h"

#include <SDL2/SDL.h>

namespace skarnel::platform {
namespace {

constexpr float kStrength = 0.6f;
constexpr Uint32 kMilliseconds = 250;

class RumbleVibrator final : public Vibrator {
 public:
  ~RumbleVibrator() override {
    // SDL may have been shut down before us, and has then closed the device itself.
    if (m_searched && SDL_WasInit(SDL_INIT_HAPTIC) != 0) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Vibrate() override {
    if (!m_searched) FindDevice();
    if (m_device != nullptr) SDL_HapticRumblePlay(m_device, kStrength, kMilliseconds);
  }

 private:
  void FindDevice() {
    // Set before the outcome is known, so that a failed search is not repeated at every buzz.
    m_searched = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && m_device == nullptr; ++index) {
      SDL_Haptic* device = SDL_HapticOpen(index);
      if (device == nullptr) continue;
      if (SDL_HapticRumbleInit(device) == 0) {
        m_device = device;
      } else {
        // It opened but cannot rumble, so it is released before the next one is tried.
        SDL_HapticClose(device);
      }
    }
  }

  bool m_searched = false;
  SDL_Haptic* m_device = nullptr;
};

}  // namespace

std::shared_ptr<Vibrator> MakeRumbleVibrator() { return std::make_shared<RumbleVibrator>(); }

}  // namespace skarnel::platform
