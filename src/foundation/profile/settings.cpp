/*
 * Gives access to two kinds of values through one set of static methods. Preferences and the last
 * betting table go to the local store, where each setter also saves at once; the rest sit in a
 * shared RunValues in memory and fall back to their initial values at the next start. Choosing the
 * right kind matters when a setting is added: only the first kind outlives the application.
 */
#include "foundation/profile/settings.h"

#include "engine/shared_state.h"
#include "foundation/services/etcetera.h"
#include "foundation/storage/local_storage.h"
#include "foundation/storage/local_storage_keys.h"

namespace skarnel {
namespace {

namespace Keys = LocalStorageKeys;

// The initial values here are what the getters return until a setter is called in this run.
struct RunValues {
  int chipBaseDepth = 5;
  int clashPlayerCardDepth = 20;
  bool isComingFromHome = false;
  bool isShowStartUpAppAd = true;
  std::optional<std::string> reason;
  int startTime = 0;
  std::vector<ChatHistoryMessage> chat;
};

LocalStorage& Store() { return LocalStorage::Instance(); }

bool ReadBoolStoringDefault(const std::string& key, bool initial) {
  // Only a missing key gets the default, so a switch that the player turned off stays off. The
  // default is written without the extra Save that StoreSetting makes.
  if (!Store().HasKey(key)) Store().SetBool(key, initial);
  return Store().GetBoolOrDefault(key);
}

// A stored setting is saved once more after it is set, which gives a failed write a second chance.
void StoreSetting(const std::string& key, bool value) {
  Store().SetBool(key, value);
  Store().Save();
}
void StoreSetting(const std::string& key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}
// Pass a std::string and not a literal: C++ prefers to turn a character pointer into bool, so a
// literal would pick the bool overload.
void StoreSetting(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
  Store().Save();
}

}  // namespace

bool Settings::IsSoundFxOn() { return ReadBoolStoringDefault(Keys::IS_SOUND_FX_ON, true); }
void Settings::SetIsSoundFxOn(bool value) { StoreSetting(Keys::IS_SOUND_FX_ON, value); }

bool Settings::IsMusicOn() { return ReadBoolStoringDefault(Keys::IS_MUSIC_ON, true); }
void Settings::SetIsMusicOn(bool value) { StoreSetting(Keys::IS_MUSIC_ON, value); }

bool Settings::IsVibrationOn() { return ReadBoolStoringDefault(Keys::IS_VIBRATION_ON, true); }
void Settings::SetIsVibrationOn(bool value) { StoreSetting(Keys::IS_VIBRATION_ON, value); }

// Unlike the switches, the table values have no starting value here, and reading one does not
// write to the store.
std::string Settings::strGameMode() { return Store().GetStringOrDefault(Keys::TABLE_GAME_MODE); }
void Settings::SetStrGameMode(const std::string& value) { StoreSetting(Keys::TABLE_GAME_MODE, value); }

int Settings::iTableBootValue() { return Store().GetIntOrDefault(Keys::TABLE_BOOT_VALUE); }
void Settings::SetITableBootValue(int value) { StoreSetting(Keys::TABLE_BOOT_VALUE, value); }

int Settings::iTableBlindLimit() { return Store().GetIntOrDefault(Keys::TABLE_BLIND_LIMIT_VALUE); }
void Settings::SetITableBlindLimit(int value) { StoreSetting(Keys::TABLE_BLIND_LIMIT_VALUE, value); }

int Settings::iTableChallLimit() { return Store().GetIntOrDefault(Keys::TABLE_CHALL_LIMIT_VALUE); }
void Settings::SetITableChallLimit(int value) { StoreSetting(Keys::TABLE_CHALL_LIMIT_VALUE, value); }

// Each table value is saved on its own and none is checked against the others, so a caller that
// changes tables has to set all of them.
int Settings::iTablePotLimit() { return Store().GetIntOrDefault(Keys::TABLE_POT_LIMIT_VALUE); }
void Settings::SetITablePotLimit(int value) { StoreSetting(Keys::TABLE_POT_LIMIT_VALUE, value); }

int Settings::ChipBaseDeapth() { return Shared<RunValues>().chipBaseDepth; }
void Settings::SetChipBaseDeapth(int value) { Shared<RunValues>().chipBaseDepth = value; }

int Settings::iClashPlayerCardDepth() { return Shared<RunValues>().clashPlayerCardDepth; }
void Settings::SetIClashPlayerCardDepth(int value) { Shared<RunValues>().clashPlayerCardDepth = value; }

bool Settings::IsComingFromHome() { return Shared<RunValues>().isComingFromHome; }
void Settings::SetIsComingFromHome(bool value) { Shared<RunValues>().isComingFromHome = value; }

bool Settings::IsShowStartUpAppAd() { return Shared<RunValues>().isShowStartUpAppAd; }
void Settings::SetIsShowStartUpAppAd(bool value) { Shared<RunValues>().isShowStartUpAppAd = value; }

// A reference to the shared value: assigning through it sets the reason, and resetting it clears
// it.
std::optional<std::string>& Settings::ReasonString() { return Shared<RunValues>().reason; }

int Settings::sessionStartTime() { return Shared<RunValues>().startTime; }
void Settings::SetSessionStartTime(int value) { Shared<RunValues>().startTime = value; }

// Callers append to and clear the shared list itself. Nothing here limits its length, and a
// reference to an element may not survive the next append.
std::vector<ChatHistoryMessage>& Settings::arrChat() { return Shared<RunValues>().chat; }

std::string Settings::APP_VERSION() { return Etcetera::GetBundleVersion(); }
// The version code is a number, turned into text here.
std::string Settings::BUILD_VERSION() { return std::to_string(Etcetera::GetBundleVersionCode()); }

}  // namespace skarnel
