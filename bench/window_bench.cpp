// The real game in a real window under Xvfb, beside a bare SDL window: time to the first frame, memory, and what a
// still screen costs.

#include <fmt/format.h>

#include <thread>

#include "measure.h"
#include "player/player.h"
#include "support/child_process.h"
#include "support/server_process.h"

namespace skarnel {
namespace {

using test::ChildProcess;
using namespace std::chrono_literals;

constexpr int kLaunches = 15;
constexpr int kStillLaunches = 3;
constexpr auto kStillTime = 20s;
constexpr int kHomeLaunches = 5;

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

// Each launch of the game at home beside a bare window with a texture, both still for the same stretch of time.
void MeasureStillHome(const test::VirtualDisplay& display, const std::vector<std::string>& command,
                      const std::string& where) {
  std::vector<double> wakeUps;
  std::vector<double> percents;
  std::vector<double> bareWakeUps;
  std::vector<double> barePercents;
  for (int i = 0; i < kStillLaunches; ++i) {
    ChildProcess bare({test::BuiltProgram("bare_window"), "textured"}, display.Use());
    bare.ReadUntil("first frame");
    ChildProcess home(command, display.Use());
    home.ReadUntil("scene MainScene");
    std::this_thread::sleep_for(3s);
    const Stillness game(home.Pid());
    const Stillness window(bare.Pid());
    std::this_thread::sleep_for(kStillTime);
    wakeUps.push_back(game.WakeUps());
    percents.push_back(game.Percent());
    bareWakeUps.push_back(window.WakeUps());
    barePercents.push_back(window.Percent());
  }
  fmt::print(
      "the still home screen {} over {} s, median of {}: {:.1f} wake-ups a second (goal: 5), {:.2f}% of a core "
      "(goal: 0.1)\n",
      where, kStillTime.count(), kStillLaunches, Median(wakeUps), Median(percents));
  fmt::print("  the bare window beside it: {:.1f} wake-ups a second, {:.2f}% of a core\n", Median(bareWakeUps),
             Median(barePercents));
}

void Measure() {
  const test::TempDir folder;
  test::Player({.dataDir = folder.Path()}).ReachHome();
  const test::VirtualDisplay display;
  const std::vector<std::string> command = {test::BuiltProgram("skarnel"), "--data-dir", folder.Path(), "--size",
                                            "540x960"};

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
  MeasureStillHome(display, command, "on the built-in server");

  const test::TempDir remote;
  const test::ServerProcess server(remote.Path());
  std::vector<std::string> connected = command;
  connected[2] = remote.Path() / "game";
  std::filesystem::create_directory(connected[2]);
  connected.insert(connected.end(), {"--server", fmt::format("127.0.0.1:{}", server.Port()), "--server-cert",
                                     server.Certificate().string()});
  MeasureStillHome(display, connected, "on skarnel-server over TLS");
}

}  // namespace
}  // namespace skarnel

int main() { skarnel::Measure(); }
