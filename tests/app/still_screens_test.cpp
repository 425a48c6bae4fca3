// What wakes the whole game on a screen where nothing moves.

#include "engine/scene/world.h"
#include "player/player.h"
#include "support/scripted_server.h"

namespace skarnel::test {
namespace {

struct Frames {
  // After which the main loop could not sleep past the next one.
  int atTheDisplaysRate = 0;
  // After which a window would draw.
  int drawn = 0;
};

Frames FramesOver(Player& player, double seconds) {
  Engine& engine = player.Drive().App().GetEngine();
  Frames frames;
  Shared<World>().TakeChanged();
  for (double waited = 0; waited < seconds; waited += Engine::kFrameSeconds) {
    player.Wait(Engine::kFrameSeconds);
    const std::optional<double> due = engine.SecondsToNextFrame();
    frames.atTheDisplaysRate += due && *due < Engine::kFrameSeconds ? 1 : 0;
    frames.drawn += Shared<World>().TakeChanged() ? 1 : 0;
  }
  return frames;
}

TEST(StillScreens, WakeOnlyForWhatIsDueOnThem) {
  const struct {
    const char* what;
    std::function<void(Player&)> reach;
  } cases[] = {
      {"home", [](Player& player) { player.ReachHome(); }},
      {"an open pop-up",
       [](Player& player) {
         player.ReachHome();
         player.Tap("SettingButton");
       }},
      {"a table waiting for the player's bid",
       [](Player& player) {
         player.ReachHome();
         player.Tap("Play Now");
         player.WaitFor("OkButton", 60);
       }},
      {"a tutorial's message waiting for Next",
       [](Player& player) {
         player.ReachHome();
         player.Tap("SettingButton");
         player.Tap("TutorialButton");
         player.WaitFor("NextButton", 60);
       }},
      {"a connection that failed",
       [](Player& player) {
         Provide<platform::Network, ScriptedServer>().acceptsConnections = false;
         player.WaitFor("Connection Lost", 10);
       }},
      {"a reconnection that failed",
       [](Player& player) {
         Provide<platform::Network, ScriptedServer>().acceptsConnections = false;
         player.Tap("AlertPopup/Reconnect", 10);
         player.Wait(0.5);
         player.WaitFor("Connection Lost", 10);
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Player player;
    each.reach(player);
    player.Wait(2);
    const Frames frames = FramesOver(player, 15);
    // At most the connection check every 3 s and the ping every 5 s, each with the frame that settles it.
    EXPECT_LE(frames.atTheDisplaysRate, 20);
    EXPECT_EQ(frames.drawn, 0) << "nothing on it changes";
  }
}

}  // namespace
}  // namespace skarnel::test
