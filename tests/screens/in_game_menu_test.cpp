/*
 * Leads one player through every button of the in-game menu in a single game, where each step has
 * to leave the table ready for the menu to be opened again.
 */
#include "player/player.h"
#include "screens/topic_log.h"
#include "widgets/scene_names.h"

namespace skarnel::test {
namespace {

TEST(InGameMenu, LeadsToTheScoresTheSettingsAndHome) {
  Player player;
  player.ReachHome();
  player.Tap("PlayNowButton");
  player.Tap("OkButton");
  TopicLog exits("//ExitToHomeScreen");

  player.Tap("BackButton");
  player.Wait(0.6);
  player.Shot("menu");
  player.Tap("InGameMenu/ScoreButton");
  player.WaitFor("Score Board", 1);
  // The menu must be gone once the score board is up.
  EXPECT_FALSE(player.Sees("MenuBG"));
  player.Tap("NextRoundButton");

  player.Tap("BackButton");
  player.Tap("InGameMenu/SettingsButton");
  player.Tap("SettingCloseButton");

  player.Tap("BackButton");
  player.Tap("InGameMenu/CloseButton");
  EXPECT_TRUE(player.Sees("MenuBG")) << "it slides out";
  player.Wait(0.6);
  EXPECT_FALSE(player.Sees("MenuBG"));

  // The back key has to open the same menu as the button.
  player.Back();
  player.Tap("ExitLobbyButton");
  player.Tap("AlertPopup/No");
  player.Tap("ExitLobbyButton");
  player.Tap("AlertPopup/Yes");
  EXPECT_EQ(player.Scene(), scenes::kSkarnelMain);
  // The exit prompt was answered twice, and only Yes may publish the topic.
  EXPECT_EQ(exits.Take().size(), 1u);
  // A last tap shows that the home screen answers again.
  player.Tap("SettingButton");
}

}  // namespace
}  // namespace skarnel::test
