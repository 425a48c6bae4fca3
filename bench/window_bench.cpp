// The real game in a real window under Xvfb, beside a bare SDL window: time to the first frame, memory, and what a
// still screen costs.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <thread>

#include "measure.h"
#include "player/player.h"
#include "support/child_process.h"
#include "support/server_process.h"
#include "widgets/connection_watchdog.h"
#include "widgets/scene_names.h"

namespace skarnel {
namespace {

using test::ChildProcess;
using namespace std::chrono_literals;

constexpr int kLaunches = 15;
constexpr int kStillLaunches = 3;
constexpr auto kStillTime = 20s;
constexpr int kHomeLaunches = 5;
constexpr PixelSize kWindowSize{540, 960};
const std::string kSizeOption = fmt::format("{}x{}", kWindowSize.width, kWindowSize.height);

// The medians of many launches.
class Launches {
 public:
  // Memory is read that long after the signal.
  Launches(std::vector<std::string> command, std::string signal, std::chrono::milliseconds settle = 300ms)
      : m_command(std::move(command)), m_signal(std::move(signal)), m_settle(settle) {}

  void Add(const test::VirtualDisplay& display) {
    std::optional<ChildProcess> program;
    m_seconds.push_back(SecondsOf([&] { program.emplace(m_command, display.Use()).ReadUntil(m_signal); }));
    std::this_thread::sleep_for(m_settle);
    m_mebibytes.push_back(ResidentKiB(program->Pid()) / 1024);
  }

  double Milliseconds() const { return 1000 * Median(m_seconds); }
  double Mebibytes() const { return Median(m_mebibytes); }

 private:
  std::vector<std::string> m_command;
  std::string m_signal;
  std::chrono::milliseconds m_settle;
  std::vector<double> m_seconds;
  std::vector<double> m_mebibytes;
};

// What a still screen costs: the main thread's wake-ups a second, and the share of a core that all threads take.
struct Stillness {
  explicit Stillness(pid_t process)
      : m_process(process), m_switches(MainThreadSwitches(process)), m_cpuSeconds(CpuSeconds(process)) {}

  double WakeUps() const { return (MainThreadSwitches(m_process) - m_switches) / kStillTime.count(); }
  double Percent() const { return 100 * (CpuSeconds(m_process) - m_cpuSeconds) / kStillTime.count(); }

 private:
  pid_t m_process;
  double m_switches;
  double m_cpuSeconds;
};

// How a still screen is reached: a command for each launch, and what to wait for in the launched game.
struct StillScreen {
  std::string what;
  std::function<std::vector<std::string>()> command;
  std::function<void(ChildProcess&)> reach;
};

// Each launch of the game on that screen beside a bare window with a texture, both still for the same stretch of time.
void MeasureStill(const test::VirtualDisplay& display, const StillScreen& screen) {
  std::vector<double> wakeUps;
  std::vector<double> percents;
  std::vector<double> bareWakeUps;
  std::vector<double> barePercents;
  for (int i = 0; i < kStillLaunches; ++i) {
    ChildProcess bare({test::BuiltProgram("bare_window"), "textured"}, display.Use());
    bare.ReadUntil("first frame");
    ChildProcess game(screen.command(), display.Use());
    screen.reach(game);
    std::this_thread::sleep_for(3s);
    const Stillness still(game.Pid());
    const Stillness window(bare.Pid());
    std::this_thread::sleep_for(kStillTime);
    wakeUps.push_back(still.WakeUps());
    percents.push_back(still.Percent());
    bareWakeUps.push_back(window.WakeUps());
    barePercents.push_back(window.Percent());
  }
  fmt::print("{} over {} s, median of {}: {:.1f} wake-ups a second (goal: 5), {:.2f}% of a core (goal: 0.1)\n",
             screen.what, kStillTime.count(), kStillLaunches, Median(wakeUps), Median(percents));
  fmt::print("  the bare window beside it: {:.1f} wake-ups a second, {:.2f}% of a core\n", Median(bareWakeUps),
             Median(barePercents));
}

StillScreen Home(const std::vector<std::string>& command, const std::string& where) {
  return {"the still home screen " + where, [command] { return command; },
          [](ChildProcess& game) { game.ReadUntil("scene MainScene"); }};
}

// Nothing listens there, so the first connection check finds none and shows the alert.
StillScreen LostConnection(std::vector<std::string> command) {
  command.insert(command.end(), {"--server", "127.0.0.1:1"});
  return {"the still lost-connection screen", [command] { return command; },
          [](ChildProcess& game) {
            game.ReadUntil("Cannot connect");
            std::this_thread::sleep_for(std::chrono::duration<float>(kWatchdogSeconds));
          }};
}

// A click where the window shows that many pixels from its top left.
void Click(const test::VirtualDisplay& display, Vec2 at) {
  std::vector<std::string> command = test::PointerOverGame(at.x, at.y);
  command.insert(command.end(), {"click", "1"});
  ChildProcess click(command, display.Use());
  if (click.Wait() != 0) throw std::runtime_error("xdotool cannot click in the window");
}

// A new player names themselves, takes the tutorial and waits at its first step, which only "Next" ends. Where to tap
// and how long the step takes to come are rehearsed first without a display.
StillScreen TutorialStep(const test::VirtualDisplay& display, const test::TempDir& folders) {
  const test::TempDir rehearsed;
  test::Player rehearsal({.dataDir = rehearsed.Path(), .size = kWindowSize});
  rehearsal.WaitFor("Let's play");
  const Vec2 letsPlay = rehearsal.Find("Let's play").value().tap.value();
  rehearsal.Tap("Let's play");
  rehearsal.WaitFor("WelcomePopup/YesButton");
  const Vec2 yes = rehearsal.Find("WelcomePopup/YesButton").value().tap.value();
  rehearsal.Tap("WelcomePopup/YesButton");
  rehearsal.WaitForScene(scenes::kSkarnelGame);
  double untilNext = 0;
  for (; !rehearsal.Sees("Dealer Selection") || !rehearsal.CanTap("NextButton"); untilNext += 0.1) {
    rehearsal.Wait(0.1);
  }
  auto launches = std::make_shared<int>(0);
  const std::string game = test::BuiltProgram("skarnel");
  return {"a tutorial step that waits for Next",
          [=, root = folders.Path()] {
            const std::filesystem::path fresh = root / fmt::format("tutorial-{}", ++*launches);
            return std::vector<std::string>{game, "--data-dir", fresh, "--size", kSizeOption};
          },
          [=, &display](ChildProcess& launched) {
            launched.ReadUntil("Received extension");
            std::this_thread::sleep_for(2s);
            Click(display, letsPlay);
            std::this_thread::sleep_for(2s);
            Click(display, yes);
            launched.ReadUntil(fmt::format("scene {}", scenes::kSkarnelGame));
            std::this_thread::sleep_for(std::chrono::duration<double>(untilNext + 1));
          }};
}

void Measure() {
  const test::TempDir folder;
  test::Player({.dataDir = folder.Path()}).ReachHome();
  const test::VirtualDisplay display;
  const std::vector<std::string> command = {test::BuiltProgram("skarnel"), "--data-dir", folder.Path(), "--size",
                                            kSizeOption};

  Launches empty({test::BuiltProgram("bare_window")}, "first frame");
  Launches textured({test::BuiltProgram("bare_window"), "textured"}, "first frame");
  Launches firstFrame(command, "first frame");
  Launches splash(command, "splash shown");
  for (int i = 0; i < kLaunches; ++i) {
    for (Launches* each : {&empty, &textured, &firstFrame, &splash}) each->Add(display);
  }
  Launches homes(command, "scene MainScene", 3s);
  for (int i = 0; i < kHomeLaunches; ++i) homes.Add(display);
  const double homeMebibytes = homes.Mebibytes();

  for (const auto& [name, bare] :
       {std::pair("an empty window", empty), std::pair("a window with one texture", textured)}) {
    fmt::print("beside {} ({:.0f} ms, {:.1f} MiB):\n", name, bare.Milliseconds(), bare.Mebibytes());
    fmt::print("  first frame {:.2f} times (goal: 1.5), splash {:.2f} times\n",
               firstFrame.Milliseconds() / bare.Milliseconds(), splash.Milliseconds() / bare.Milliseconds());
    fmt::print("  {:.1f} MiB more at the splash, {:.1f} MiB more at home (goal: 25 beside the textured one)\n",
               splash.Mebibytes() - bare.Mebibytes(), homeMebibytes - bare.Mebibytes());
  }
  MeasureStill(display, Home(command, "on the built-in server"));
  MeasureStill(display, LostConnection(command));
  const test::TempDir tutorials;
  MeasureStill(display, TutorialStep(display, tutorials));

  const test::TempDir remote;
  const test::ServerProcess server(remote.Path());
  std::vector<std::string> connected = command;
  connected[2] = remote.Path() / "game";
  std::filesystem::create_directory(connected[2]);
  connected.insert(connected.end(), {"--server", fmt::format("127.0.0.1:{}", server.Port()), "--server-cert",
                                     server.Certificate().string()});
  MeasureStill(display, Home(connected, "on skarnel-server over TLS"));
}

}  // namespace
}  // namespace skarnel

int main() { skarnel::Measure(); }
