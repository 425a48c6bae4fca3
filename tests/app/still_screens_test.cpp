// What wakes the whole game on a screen where nothing moves.

#include "player/player.h"

namespace skarnel::test {
namespace {

// Of the frames over that stretch, those after which the main loop could not sleep past the next one.
int FramesAtTheDisplaysRate(Player& player, double seconds) {
  Engine& engine = player.Drive().App().GetEngine();
  int count = 0;
  for (double waited = 0; waited < seconds; waited += Engine::kFrameSeconds) {
    player.Wait(Engine::kFrameSeconds);
    const std::optional<double> due = engine.SecondsToNextFrame();
    count += due && *due < Engine::kFrameSeconds ? 1 : 0;
  }
  return count;
}

TEST(StillScreens, WakeOnlyForWhatIsDueOnThem) {
  const struct {
    const char* what;
    std::function<void(Player&)> reach;
  } cases[] = {
      {"home", [](Player&) {}},
      {"an open pop-up", [](Player& player) { player.Tap("SettingButton"); }},
      {"a table waiting for the player's bid",
       [](Player& player) {
         player.Tap("Play Now");
         player.WaitFor("OkButton", 60);
       }},
      {"a tutorial's message waiting for Next",
       [](Player& player) {
         player.Tap("SettingButton");
         player.Tap("TutorialButton");
         player.WaitFor("NextButton", 60);
       }},

  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Player player;
    player.ReachHome();
    each.reach(player);
    player.Wait(2);
    // At most the connection check every 3 s and the ping every 5 s, each with the frame that settles it.
    EXPECT_LE(FramesAtTheDisplaysRate(player, 15), 20);
  }
}

}  // namespace
}  // namespace skarnel::test
