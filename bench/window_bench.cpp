// The real game in a real window under Xvfb, beside a bare SDL window: time to the first frame, memory, and what a
// still screen costs.

#include <fmt/format.h>

#include <thread>

#include "measure.h"
#include "player/player.h"
#include "support/child_process.h"

namespace skarnel {
namespace {

using test::ChildProcess;
using namespace std::chrono_literals;

constexpr int kLaunches = 15;
constexpr auto kStillTime = 10s;

struct Launches {
  std::vector<double> seconds;
  std::vector<double> mebibytes;

  void Add(const std::vector<std::string>& command, const test::VirtualDisplay& display) {
    std::optional<ChildProcess> program;
    seconds.push_back(SecondsOf([&] { program.emplace(command, display.Use()).ReadUntil("first frame"); }));
    std::this_thread::sleep_for(200ms);
    mebibytes.push_back(ResidentKiB(program->Pid()) / 1024);
  }
};

void Measure() {
  const test::TempDir folder;
  test::Player({.dataDir = folder.Path()}).ReachHome();
  const test::VirtualDisplay display;
  const std::vector<std::string> command = {test::BuiltProgram("skarnel"), "--data-dir", folder.Path(), "--size",
                                            "540x960"};

  Launches bare;
  Launches game;
  for (int i = 0; i < kLaunches; ++i) {
    bare.Add({test::BuiltProgram("bare_window")}, display);
    game.Add(command, display);
  }
  fmt::print("first frame: {:.0f} ms, {:.2f} times a bare window's {:.0f} ms (goal: 1.5)\n",
             1000 * Median(game.seconds), Median(game.seconds) / Median(bare.seconds), 1000 * Median(bare.seconds));

  ChildProcess home(command, display.Use());
  home.ReadUntil("scene MainScene");
  std::this_thread::sleep_for(3s);
  const double bareMemory = Median(bare.mebibytes);
  fmt::print("memory above a bare window's {:.1f} MiB: {:.1f} MiB at the first frame, {:.1f} MiB at home (goal: 35)\n",
             bareMemory, Median(game.mebibytes) - bareMemory, ResidentKiB(home.Pid()) / 1024 - bareMemory);

  const double before = CpuSeconds(home.Pid());
  std::this_thread::sleep_for(kStillTime);
  fmt::print("the still home screen: {:.2f}% of a core (goal: 1)\n",
             100 * (CpuSeconds(home.Pid()) - before) / kStillTime.count());
}

}  // namespace
}  // namespace skarnel

int main() { skarnel::Measure(); }
