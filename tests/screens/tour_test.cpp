/*
 * Walks the game from the splash through the first run to home, then down each path of popups by
 * taps and back up with the back key. Every opened level has to show its marker object and lose it
 * after exactly one step back. At the stops along the way the drawn size of the tap targets is
 * measured as well, and a named shot is taken.
 */
#include "engine/scene/screen.h"
#include "engine/shared_state.h"
#include "engine/ui/touch_area.h"
#include "player/player.h"
#include "widgets/theme.h"

namespace skarnel::test {
namespace {

// A target that is drawn smaller than a finger gets missed, whatever its touch area.
std::vector<std::string> SmallButtons(Player& player) {
  // Half a pixel of slack keeps a target from failing over rounding alone.
  const float least = theme::kLeastTouch * Shared<Screen>().PixelsPerUnit() - 0.5f;
  std::vector<std::string> small;
  for (const View::Item& item : player.Drive().Look().items) {
    const Ref<TouchArea> area = item.object->Get<TouchArea>();
    const Vec2 size = item.box.Size();
    // One short side is enough to make a button small. Items whose touch area takes no tap are
    // passed over.
    if (item.tap && area && area->HasTap() && (size.x < least || size.y < least)) small.push_back(item.name);
  }
  return small;
}

// With SKARNEL_SHOTS set, this also leaves a picture of every screen.
TEST(HomeTour, TheBackKeyClosesOneLevelAtATime) {
  Player player;
  player.Wait(1);
  player.Shot("splash");
  player.WaitFor("PlayerInput");
  player.Write("PlayerInput", "");
  // Back confirms the name field here: an empty name brings the message, and the long one below
  // leads on to the welcome popup.
  player.Back();
  player.Wait(0.3);
  EXPECT_TRUE(player.Sees("Please enter a name!"));
  player.Shot("first-run");
  EXPECT_THAT(SmallButtons(player), ::testing::IsEmpty());
  player.Write("PlayerInput", "WWWWWWWWWWWWWWWW");
  player.Back();
  player.WaitFor("WelcomePopup/YesButton");
  player.Wait(0.6);
  player.Shot("welcome");
  EXPECT_THAT(SmallButtons(player), ::testing::IsEmpty());
  player.Tap("NoButton");
  player.Shot("home");
  EXPECT_THAT(SmallButtons(player), ::testing::IsEmpty());

  // The opener is what gets tapped; the object is what proves that the level is open.
  struct Level {
    const char* opener;
    const char* object;
  };
  const std::vector<std::vector<Level>> paths = {
      {{"HUD_Top/Avatar", "ProfileScreen/Frame"}, {"ProfileScreen/Avatar", "AvatarPicker/Frame"}},
      {{"SettingButton", "SettingBG"}, {"HelpButton", "HelpBG"}},
      {{"SettingButton", "SettingBG"}, {"AboutButton", "AboutBG"}},
      {{"SettingButton", "SettingBG"}, {"RateUsButton", "RateUsBG"}},
      {{"AddChipsButton", "Shelf"}},
  };
  for (const std::vector<Level>& path : paths) {
    for (const Level& level : path) {
      player.Tap(level.opener);
      player.Wait(0.2);
      const std::string object = level.object;
      // The part before the slash names the shot, so "ProfileScreen/Frame" is saved as
      // "ProfileScreen".
      player.Shot(object.substr(0, object.find('/')));
      EXPECT_THAT(SmallButtons(player), ::testing::IsEmpty()) << object;
    }
    // The deepest level comes first. The check at the start of the next round shows that the level
    // above survived the last step back.
    for (auto level = path.rbegin(); level != path.rend(); ++level) {
      ASSERT_TRUE(player.Sees(level->object)) << level->object;
      player.Back();
      EXPECT_FALSE(player.Sees(level->object)) << level->object;
    }
    EXPECT_TRUE(player.CanTap("PlayNowButton"));
  }

  // At home the back key asks whether to leave, and a second press takes the question away instead
  // of confirming it.
  player.Back();
  EXPECT_TRUE(player.Sees("Leave the game?"));
  player.Back();
  EXPECT_FALSE(player.Sees("Leave the game?"));
  EXPECT_FALSE(player.Drive().HasQuit());
}

}  // namespace
}  // namespace skarnel::test
