/*
 * Lists the places the robustness tests visit and brings a player to them. A venue is either
 * opened directly through the launch options or reached by taps from home, and its empty or filled
 * taps decide which.
 */
#include "robustness/venues.h"

#include "widgets/scene_names.h"

namespace skarnel::test {

// Table and War open directly. Home has nothing to open, and Skarnel must start at home because
// its taps begin there.
Options Venue::LaunchOptions() const { return {.openScene = taps.empty() && scene != scenes::kMain ? scene : ""}; }

void Venue::Enter(Player& player) const {
  player.ReachHome();
  // Pressed in the order listed, so a button that another one brings up must come after it.
  for (const std::string& tap : taps) player.Tap(tap);
}

// A venue added here is also replayed with spoilt messages. Each of its sights must be within a
// monkey's reach in its own scene, or the monkey test fails after its overtime, and its milestone
// must return within that test's stall limit.
std::vector<Venue> LiveVenues() {
  return {
      {.name = "Home",
       .scene = scenes::kMain,
       .seconds = 120,
       .milestone = "PlayerName",
       .sights = {"PlayerInput", "WelcomePopup/Frame", "ProfileScreen/Frame", "InputName", "AvatarPicker/Frame",
                  "SettingBG", "HelpBG", "AboutBG", "RateUsBG", "FacebookConnectPopup/Frame", "StoreItem",
                  "Chips purchase successful!", "SystemAlert/Frame", "Leave the game?"}},
      {.name = "Skarnel",
       .scene = scenes::kSkarnelGame,
       .taps = {"PlayLiveButton"},
       .seconds = 400,
       .milestone = "BidScreen/Frame",
       .sights = {"BidScreen/Frame", "MyChaal", "ScoreBoard/Frame", "Round 2", "MenuBG", "SettingBG",
                  "AlertPopup/PositiveButton", "Connection Lost"}},
      {.name = "Table",
       .scene = scenes::kTableGame,
       .seconds = 300,
       .milestone = "lbl_PlayWinnerAmountAnim",
       .sights = {"TableInfoPopup/Frame", "BetButton", "lbl_HandRank", "SideShowPopup/Frame", "VsScreen/Cloth",
                  "lbl_PlayWinnerAmountAnim", "ChatPanel/Body", "lbl_ChatMsg", "EmojiPanel/Body", "GiftPanel/Frame",
                  "StoreItem", "MenuBG", "SettingBG", "AlertPopup/PositiveButton", "Connection Lost"}},
      {.name = "War",
       .scene = scenes::kWar,
       .seconds = 150,
       .milestone = "VsTextBg",
       .sights = {"RedPlayerSelectButton", "MyBetBg", "WinScreen/Frame", "StoreItem", "AlertPopup/PositiveButton",
                  "Connection Lost"}},
      {.name = "Clash",
       .scene = scenes::kClash,
       .seconds = 200,
       .milestone = "ContinueButton",
       .sights = {"Searching", "PlayerCard_0", "ContinueButton", "StoreItem", "AlertPopup/PositiveButton",
                  "Connection Lost"}},
  };
}

std::vector<Venue> AllVenues() {
  std::vector<Venue> venues = LiveVenues();
  // Shares its scene with the live game, so the taps alone make the difference. It stays out of
  // LiveVenues, whose users replay server traffic into the scene.
  venues.push_back({.name = "Offline",
                    .scene = scenes::kSkarnelGame,
                    .taps = {"PlayNowButton"},
                    .seconds = 900,
                    .milestone = "BidScreen/Frame",
                    .sights = {"BidScreen/Frame", "MyChaal", "NextRoundButton", "NewGameButton", "MenuBG", "SettingBG",
                               "AlertPopup/PositiveButton"}});
  // Also the live game's scene, reached through the settings.
  venues.push_back(
      {.name = "Tutorial",
       .scene = scenes::kSkarnelGame,
       .taps = {"SettingButton", "TutorialButton"},
       .seconds = 200,
       .milestone = "BidScreen/Frame",
       .sights = {"TutorialPopup", "BidScreen/Frame", "MyChaal", "ScoreBoard/Frame", "ExitTutorialPopup/Frame"}});
  return venues;
}

}  // namespace skarnel::test
