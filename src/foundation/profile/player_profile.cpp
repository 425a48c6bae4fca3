/*
 * Keeps the local player's data as thin accessors over the local store, one key per value, so most
 * calls read or write the store directly and nothing is cached here. Some getters write as well:
 * when their key is missing they store a starting value first. The choices for the next game and
 * the tutorial hands are the exception, as they sit in a shared NextGame in memory. Setters
 * neither check the value nor tell the server.
 */
#include "foundation/profile/player_profile.h"

#include <array>

#include <fmt/format.h>

#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "foundation/storage/local_storage.h"
#include "foundation/storage/local_storage_keys.h"

namespace skarnel {
namespace {

namespace Keys = LocalStorageKeys;

// Starting values count only while their key is missing. Changing one does not affect a player
// whose value has already been stored.
constexpr int kStartingChips = 100000;
constexpr int kStartingDiamonds = 10;
constexpr int kFirstAvatar = 1;
constexpr int kGroupCount = 10;

// Held in memory only, so both modes are off and the hands empty until something sets them in this
// run.
struct NextGame {
  bool isLiveMode = false;
  bool isTutorialMode = false;
  std::array<std::vector<cards::Card>, 4> tutorialHands;
};

LocalStorage& Store() { return LocalStorage::Instance(); }

// Tests for the key and not for the value, so a stored zero is kept. The first CurrentChips
// without a key stores 100000 and returns it; after SetCurrentChips(0) the key exists, and the
// next read gives 0 and not a new 100000.
int ReadIntStoringDefault(const std::string& key, int initial) {
  if (!Store().HasKey(key)) Store().SetInt(key, initial);
  return Store().GetIntOrDefault(key);
}

}  // namespace

std::string PlayerProfile::PlayerId() { return Store().GetStringOrDefault(Keys::PLAYER_ID); }
void PlayerProfile::SetPlayerId(const std::string& value) { Store().SetString(Keys::PLAYER_ID, value); }

std::string PlayerProfile::token() { return Store().GetStringOrDefault(Keys::PLAYER_TOKEN); }
void PlayerProfile::SetToken(const std::string& value) { Store().SetString(Keys::PLAYER_TOKEN, value); }

std::string PlayerProfile::PlayerName() { return Store().GetStringOrDefault(Keys::PLAYER_NAME); }
void PlayerProfile::SetPlayerName(const std::string& value) { Store().SetString(Keys::PLAYER_NAME, value); }

// The first read fixes the avatar at 1. A stored -1 passes through unchanged, because its key is
// present.
int PlayerProfile::AvatarIndex() { return ReadIntStoringDefault(Keys::AVATAR_INDEX, kFirstAvatar); }
void PlayerProfile::SetAvatarIndex(int value) { Store().SetInt(Keys::AVATAR_INDEX, value); }

bool PlayerProfile::isGuest() { return Store().GetBoolOrDefault(Keys::IS_GUEST); }
void PlayerProfile::SetIsGuest(bool value) { Store().SetBool(Keys::IS_GUEST, value); }

int PlayerProfile::level() { return Store().GetIntOrDefault(Keys::PLAYER_LEVLE); }
void PlayerProfile::SetLevel(int value) { Store().SetInt(Keys::PLAYER_LEVLE, value); }

int PlayerProfile::lastLogin() { return Store().GetIntOrDefault(Keys::PLAYER_LAST_LOGIN); }
void PlayerProfile::SetLastLogin(int value) { Store().SetInt(Keys::PLAYER_LAST_LOGIN, value); }

bool PlayerProfile::isProfileInit() { return Store().GetBoolOrDefault(Keys::IS_PROFILE_INIT); }
void PlayerProfile::SetIsProfileInit(bool value) { Store().SetBool(Keys::IS_PROFILE_INIT, value); }

bool PlayerProfile::isShowedWelcomeTutorial() { return Store().GetBoolOrDefault(Keys::IS_SHOW_WELCOME_TUTORIAL); }
void PlayerProfile::SetIsShowedWelcomeTutorial(bool value) { Store().SetBool(Keys::IS_SHOW_WELCOME_TUTORIAL, value); }

bool PlayerProfile::StartSessionConflictCheck() { return Store().GetBoolOrDefault(Keys::START_SESSION_CONFLICT_CHECK); }
void PlayerProfile::SetStartSessionConflictCheck(bool value) {
  Store().SetBool(Keys::START_SESSION_CONFLICT_CHECK, value);
}

// The balance is replaced, not added to: with 500 stored, a win of 200 has to be set as 700.
int PlayerProfile::CurrentChips() { return ReadIntStoringDefault(Keys::TOTAL_CHIPS, kStartingChips); }
void PlayerProfile::SetCurrentChips(int value) { Store().SetInt(Keys::TOTAL_CHIPS, value); }

// The balance that the class calls golds starts from the diamond constant, 10.
int PlayerProfile::CurrentGolds() { return ReadIntStoringDefault(Keys::TOTAL_GOLDS, kStartingDiamonds); }
void PlayerProfile::SetCurrentGolds(int value) { Store().SetInt(Keys::TOTAL_GOLDS, value); }

float PlayerProfile::cumulativeScore() { return Store().GetFloatOrDefault(Keys::CUMULATIVE_SCORE); }
void PlayerProfile::SetCumulativeScore(float value) { Store().SetFloat(Keys::CUMULATIVE_SCORE, value); }

int PlayerProfile::roundCount() { return Store().GetIntOrDefault(Keys::ROUND_COUNT); }
void PlayerProfile::SetRoundCount(int value) { Store().SetInt(Keys::ROUND_COUNT, value); }

int PlayerProfile::currentPosition() { return Store().GetIntOrDefault(Keys::CURRENT_POSITION); }
void PlayerProfile::SetCurrentPosition(int value) { Store().SetInt(Keys::CURRENT_POSITION, value); }

// Has a key of its own, apart from totalGames; setting one leaves the other as it was.
int PlayerProfile::gameCounts() { return Store().GetIntOrDefault(Keys::GAME_COUNTS); }
void PlayerProfile::SetGameCounts(int value) { Store().SetInt(Keys::GAME_COUNTS, value); }

// This and the other best and highest values are plain storage. The setter does no comparison, so
// setting 30 over a stored 50 leaves 30; a caller that wants to keep a record must compare first.
float PlayerProfile::highestScore() { return Store().GetFloatOrDefault(Keys::HIGHTEST_SCORE); }
void PlayerProfile::SetHighestScore(float value) { Store().SetFloat(Keys::HIGHTEST_SCORE, value); }

int PlayerProfile::totalHands() { return Store().GetIntOrDefault(Keys::TOTAL_HANDS); }
void PlayerProfile::SetTotalHands(int value) { Store().SetInt(Keys::TOTAL_HANDS, value); }

// parseServerObject reads this counter and totalGamesWin back and keeps the larger of the stored
// and the sent value, so neither can be lowered by a server update.
int PlayerProfile::totalHandsWin() { return Store().GetIntOrDefault(Keys::TOTAL_HANDS_WIN); }
void PlayerProfile::SetTotalHandsWin(int value) { Store().SetInt(Keys::TOTAL_HANDS_WIN, value); }

int PlayerProfile::totalGames() { return Store().GetIntOrDefault(Keys::TOTAL_GAMES); }
void PlayerProfile::SetTotalGames(int value) { Store().SetInt(Keys::TOTAL_GAMES, value); }

int PlayerProfile::totalGamesWin() { return Store().GetIntOrDefault(Keys::TOTAL_GAMES_WIN); }
void PlayerProfile::SetTotalGamesWin(int value) { Store().SetInt(Keys::TOTAL_GAMES_WIN, value); }

int PlayerProfile::bestHand() { return Store().GetIntOrDefault(Keys::BEST_HANDS); }
void PlayerProfile::SetBestHand(int value) { Store().SetInt(Keys::BEST_HANDS, value); }

int PlayerProfile::highestCard() { return Store().GetIntOrDefault(Keys::HIGHTEST_CARDS); }
void PlayerProfile::SetHighestCard(int value) { Store().SetInt(Keys::HIGHTEST_CARDS, value); }

int PlayerProfile::highestChips() { return Store().GetIntOrDefault(Keys::HIGHTEST_CHIPS); }
void PlayerProfile::SetHighestChips(int value) { Store().SetInt(Keys::HIGHTEST_CHIPS, value); }

int PlayerProfile::bestWin() { return Store().GetIntOrDefault(Keys::BEST_WIN); }
void PlayerProfile::SetBestWin(int value) { Store().SetInt(Keys::BEST_WIN, value); }

// Goes through AvatarIndex, so a player without a stored avatar gets "UserIcon_1", and the index 1
// is stored on the way.
std::string PlayerProfile::AvatarName() { return fmt::format("UserIcon_{}", AvatarIndex()); }

int PlayerProfile::GroupId() {
  // The draw sits behind the key test, since ReadIntStoringDefault would take it as an argument
  // and draw a number on every call. The upper bound is not drawn: a count of 10 gives 0 to 9.
  if (!Store().HasKey(Keys::GROUPID)) Store().SetInt(Keys::GROUPID, Shared<Random>().Range(0, kGroupCount));
  return Store().GetIntOrDefault(Keys::GROUPID);
}

// The class offers no setter for this value; it only reads what is stored under the key.
std::string PlayerProfile::FacebookId() { return Store().GetStringOrDefault(Keys::FACEBOOK_USER_ID); }

bool PlayerProfile::isLiveMode() { return Shared<NextGame>().isLiveMode; }
void PlayerProfile::SetIsLiveMode(bool value) { Shared<NextGame>().isLiveMode = value; }

bool PlayerProfile::isTutorialMode() { return Shared<NextGame>().isTutorialMode; }
void PlayerProfile::SetIsTutorialMode(bool value) { Shared<NextGame>().isTutorialMode = value; }

// The four hands are returned by reference, so a caller fills or clears them in place. They keep
// their cards from one game to the next unless someone empties them.
std::vector<cards::Card>& PlayerProfile::listOfCardP0() { return Shared<NextGame>().tutorialHands[0]; }
std::vector<cards::Card>& PlayerProfile::listOfCardP1() { return Shared<NextGame>().tutorialHands[1]; }
std::vector<cards::Card>& PlayerProfile::listOfCardP2() { return Shared<NextGame>().tutorialHands[2]; }
std::vector<cards::Card>& PlayerProfile::listOfCardP3() { return Shared<NextGame>().tutorialHands[3]; }

}  // namespace skarnel
