// The offline game without a display: how fast it runs, what its frames cost to draw, and whether it grows.

#include <fmt/format.h>
#include <malloc.h>

#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "measure.h"
#include "player/player.h"

namespace skarnel {
namespace {

// Drives the game through a test player to get three kinds of figures. MeasureGames counts the
// frames in which an idle home screen changes, then plays game after game with PlayGame, comparing
// game time with real time and memory after the first and last. MeasureDeal uses a new player and
// an offscreen window to set the costliest frame of the deal against the background alone.
constexpr int kGames = 20;
// An odd number, so that the median is a true middle value: the fifth of nine.
constexpr int kDrawsPerFrame = 9;

// Taps whatever leads on, twice a second, until the final board.
void PlayGame(test::Player& player) {
  while (true) {
    player.Wait(0.5);
    for (const View::Item& item : player.Drive().Look().items) {
      // Items that cannot be tapped are passed over. At most one is tapped per look, because a tap
      // may change the screen and outdate the list.
      if (!item.tap) continue;
      if (item.name == "NewGameButton") return;
      // The last test matches names with exactly one character before the first " : ".
      if (item.name == "OkButton" || item.name == "NextRoundButton" || item.name.find(" : ") == 1) {
        player.Drive().Tap(*item.tap);
        break;
      }
    }
  }
}

void MeasureGames() {
  test::Player player;
  player.ReachHome();
  player.Wait(1);
  int drawn = 0;
  // Clears the mark left by reaching the screen, so that only changes during the 600 frames count.
  Shared<World>().TakeChanged();
  for (int frame = 0; frame < 600; ++frame) {
    player.Wait(Engine::kFrameSeconds);
    drawn += Shared<World>().TakeChanged() ? 1 : 0;
  }
  fmt::print("the still home screen: {} of 600 frames drawn (goal: 0)\n", drawn);

  player.Tap("Play Now");
  std::vector<double> speeds;
  std::vector<double> heapKiB;
  std::vector<double> residentKiB;
  for (int game = 0; game < kGames; ++game) {
    const double start = Shared<Clock>().GameTime();
    const double seconds = SecondsOf([&] { PlayGame(player); });
    // Game seconds per real second: 300 played in 0.5 gives 600.
    speeds.push_back((Shared<Clock>().GameTime() - start) / seconds);
    // Read at the final board of each game, before a new one starts, so that the readings compare
    // like with like.
    heapKiB.push_back(static_cast<double>(mallinfo2().uordblks) / 1024);
    residentKiB.push_back(ResidentKiB(getpid()));
    player.Tap("New Game");
  }
  fmt::print("a five-round game: {:.0f} times real time, {:.0f} at the slowest of {} (goal: 500)\n", Median(speeds),
             std::ranges::min(speeds), kGames);
  fmt::print(
      "after the first game and after {}: heap {:.0f} and {:.0f} KiB, resident {:.0f} and {:.0f} KiB (goal: equal)\n",
      kGames, heapKiB.front(), heapKiB.back(), residentKiB.front(), residentKiB.back());
}

// Reading one pixel back makes the renderer finish the frame.
double DrawSeconds(Window& window) {
  std::vector<double> seconds;
  for (int i = 0; i < kDrawsPerFrame; ++i) seconds.push_back(SecondsOf([&] { window.Capture(PixelSize{1, 1}); }));
  return Median(seconds);
}

void MeasureDeal() {
  test::Player player;
  Window window(player.Drive().App().GetEngine(), {.size = PixelSize{720, 1280}, .isOffscreen = true});
  player.ReachHome();
  player.Tap("Play Now");
  player.WaitUntil("the deal", [&] { return player.Sees("CardDeck/Card") || player.Sees("PlayeriCon/Card"); });
  double busiest = 0;
  // The deal, and the hand turning over.
  for (int frame = 0; frame < 330; ++frame) {
    const double step = SecondsOf([&] { player.Wait(Engine::kFrameSeconds); });
    // Adds the time to advance the game to the median time to draw the result.
    busiest = std::max(busiest, step + DrawSeconds(window));
  }

  // Hides everything but the background for the comparison. This comes last, as the scene is not
  // restored.
  for (const Ref<Object>& part : Object::Find(player.Scene())->Children())
    part->SetActive(part->Name() == "Background");
  const double background = DrawSeconds(window);
  fmt::print("the busiest frame of the deal: {:.2f} ms, {:.2f} times the background's {:.2f} ms (goal: 3)\n",
             1000 * busiest, busiest / background, 1000 * background);
}

}  // namespace
}  // namespace skarnel

int main() {
  skarnel::MeasureGames();
  skarnel::MeasureDeal();
}
