// The programs themselves, as separate processes.

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "player/player.h"
#include "support/server_process.h"

namespace skarnel::test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

TEST(Programs, BadInputIsOneClearLineAndAFailure) {
  const TempDir folder;
  const std::string data = folder.Path() / "data";
  const std::string settings = folder.Path() / "settings.json";
  std::ofstream(settings) << "{ not json";
  const std::filesystem::path lonely = folder.Path() / "bin" / "skarnel";
  std::filesystem::create_directory(lonely.parent_path());
  std::filesystem::copy_file(BuiltProgram("skarnel"), lonely);
  // Alive until the test ends, so its data folder is in use when the last case asks for it.
  const Player running;

  const std::string game = BuiltProgram("skarnel");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{game, "--colour"}, "--colour"},
      {{game, "--size", "540"}, "WIDTHxHEIGHT"},
      {{game, "--server", "host:99999"}, "HOST:PORT"},
      {{game, "--open", "chess"}, "chess"},
      {{game, "--data-dir", data, "--settings", settings}, settings},
      {{lonely, "--data-dir", data}, "assets are missing"},
      {{game, "--data-dir", data}, "no display"},
      {{game, "--data-dir", running.DataDir()}, running.DataDir()},
  };
  // No case can open a window, and the one with nothing else wrong must complain of exactly that.
  const ChildOptions noDisplay{
      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"XDG_RUNTIME_DIR", ""}}};
  for (const auto& [command, complaint] : cases) {
    ChildProcess program(command, noDisplay);
    EXPECT_THAT(program.ReadToEnd(), ElementsAre(HasSubstr(complaint)));
    EXPECT_GT(program.Wait(), 0) << complaint;
  }
}

TEST(Programs, ARealWindowTakesARealEscapeAndARealClick) {
  const TempDir folder;
  Vec2 yes;
  {
    // The rehearsal plays in the same folder and at the same size to learn where the yes button
    // will be. It has to end before the real program starts, as a data folder that is in use is
    // refused.
    Player rehearsal({.dataDir = folder.Path(), .size = PixelSize{360, 640}});
    rehearsal.ReachHome();
    rehearsal.Back();
    rehearsal.Wait(0.5);
    yes = rehearsal.Find("AlertPopup/PositiveButton").value().tap.value();
  }

  const VirtualDisplay display;
  ChildProcess game({BuiltProgram("skarnel"), "--data-dir", folder.Path(), "--size", "360x640"}, display.Use());
  game.ReadUntil("scene MainScene");
  std::this_thread::sleep_for(2s);
  // The pointer is put in place first, since the key and the click that follow carry no position.
  ChildProcess hand(PointerOverGame(yes.x, yes.y), display.Use());
  ASSERT_EQ(hand.Wait(), 0);
  // The second between the two gives the question time to open; button 1 is the left one.
  ASSERT_EQ(ChildProcess({"xdotool", "key", "Escape", "sleep", "1", "click", "1"}, display.Use()).Wait(), 0);

  // Only the question that Escape opens has a button there that ends the program.
  const std::vector<std::string> log = game.ReadToEnd();
  EXPECT_EQ(game.Wait(), 0) << ::testing::PrintToString(log);
}

// Of the main thread: once for each time it went to sleep or was put aside.
double MainThreadSwitches(pid_t process) {
  // On Linux the main thread's id is that of its process, hence the id twice in the path.
  const std::string id = std::to_string(process);
  std::ifstream status("/proc/" + id + "/task/" + id + "/status");
  double switches = 0;
  for (std::string line; std::getline(status, line);) {
    // Matches both the voluntary and the nonvoluntary line, and adds them up.
    if (line.find("ctxt_switches:") != std::string::npos) switches += std::stod(line.substr(line.find(':') + 1));
  }
  return switches;
}

TEST(Programs, AStillHomeScreenOnARemoteServerSleepsBetweenItsChecks) {
  const TempDir folder;
  const ServerProcess server(folder.Path());
  const std::filesystem::path data = folder.Path() / "game";
  std::filesystem::create_directory(data);
  const VirtualDisplay display;
  ChildProcess game({BuiltProgram("skarnel"), "--data-dir", data, "--size", "360x640", "--server",
                     fmt::format("127.0.0.1:{}", server.Port()), "--server-cert", server.Certificate()},
                    display.Use());
  game.ReadUntil("Received login");
  std::this_thread::sleep_for(2s);
  const double before = MainThreadSwitches(game.Pid());
  // Six seconds at 5 a second allow 30 switches; drawing at 60 a second would make some 360.
  constexpr double kStill = 6;
  std::this_thread::sleep_for(std::chrono::duration<double>(kStill));
  // At the display's rate it would wake some 60 times a second; its checks come every 3 s and its pings every 5 s.
  EXPECT_LE((MainThreadSwitches(game.Pid()) - before) / kStill, 5);
}

// skarnel-drive, playing through a remote server on the real clock.
class RemotePlayer {
 public:
  explicit RemotePlayer(const ServerProcess& server)
      : m_drive({BuiltProgram("skarnel-drive"), "--data-dir", m_folder.Path(), "--server",
                 fmt::format("127.0.0.1:{}", server.Port()), "--server-cert", server.Certificate()},
                {.log = m_folder.Path() / "log"}) {}

  // One line goes out and one comes back, so a reply belongs to the command just sent. If no line
  // comes, value() throws.
  json Run(const std::string& command) {
    m_drive.WriteLine(command);
    return json::parse(m_drive.ReadLine().value());
  }

  void Look() {
    Run("wait 0.1");
    view = Run("look");
  }

  // In the last look, by name or text.
  std::vector<json> All(const std::string& what) const {
    std::vector<json> found;
    for (const json& item : view["items"]) {
      if (item["name"] == what || item.value("text", "") == what) found.push_back(item);
    }
    return found;
  }

  // Taps the first wanted item that can be reached; a covered one has no "tap". The point comes
  // from the last look, so call Look first. False lets Both try again in its next round.
  bool TapFirst(const std::function<bool(const json&)>& wanted) {
    for (const json& item : view["items"]) {
      if (!item.contains("tap") || !wanted(item)) continue;
      Run(fmt::format("tap {} {}", item["tap"][0].get<int>(), item["tap"][1].get<int>()));
      return true;
    }
    return false;
  }
  bool Tap(const std::string& name) {
    return TapFirst([&](const json& item) { return item["name"] == name; });
  }

  json view;

 private:
  // Declared before the process, so it is made before its path is used and removed after the
  // process is gone.
  TempDir m_folder;
  ChildProcess m_drive;
};

class SharedTable : public ::testing::Test {
 protected:
  // Keeps both running, and repeats the step for each until it has succeeded for him.
  void Both(const std::string& goal, const std::function<bool(RemotePlayer&)>& step) {
    std::array<bool, 2> isDone{};
    for (const auto deadline = std::chrono::steady_clock::now() + 90s; !isDone[0] || !isDone[1];) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(goal + ": " + players[0].view.dump());
      for (std::size_t i = 0; i < players.size(); ++i) {
        // A player who is done is still looked at, as the wait in Look keeps his game going.
        players[i].Look();
        isDone[i] = isDone[i] || step(players[i]);
      }
    }
  }

  TempDir folder;
  ServerProcess server{folder.Path()};
  std::array<RemotePlayer, 2> players{RemotePlayer(server), RemotePlayer(server)};
};

TEST_F(SharedTable, TwoProcessesPlayATrickOverTlsAndGetHomeWhenTheServerDies) {
  Both("naming", [&](RemotePlayer& player) {
    // Typing needs the focus that this tap gives. If the confirm button can't be tapped yet, the
    // whole step is repeated, and the erase keeps the name from being added twice.
    if (!player.Tap("PlayerInput")) return false;
    player.Run("erase");
    player.Run(&player == players.data() ? "type Asha" : "type Bo Lin");
    return player.Tap("ConfirmButton");
  });
  Both("the welcome offer", [](RemotePlayer& player) { return player.Tap("NoButton"); });
  Both("joining", [](RemotePlayer& player) { return player.Tap("PlayLiveButton"); });
  Both("bidding", [](RemotePlayer& player) { return player.Tap("OkButton"); });

  std::vector<std::multiset<std::string>> tricks;
  Both("a trick", [&](RemotePlayer& player) {
    // Taps whatever has " : " right after the first character of its name, round after round,
    // until four played cards show.
    player.TapFirst([](const json& item) { return item["name"].get<std::string>().find(" : ") == 1; });
    if (player.All("MyChaal").size() < 4) return false;
    tricks.emplace_back();
    // Each face, by its value and its suit, as both see it.
    for (const char* part : {"Value", "Type"}) {
      for (const json& face : player.All(part)) {
        // Only a face that shares its box with a played card counts, whatever other items bear
        // those names.
        const bool isOnTable =
            std::ranges::any_of(player.All("MyChaal"), [&](const json& card) { return card["box"] == face["box"]; });
        if (isOnTable) tricks.back().insert(face["sprite"].get<std::string>());
      }
    }
    EXPECT_EQ(player.All("Asha").size() + player.All("Bo Lin").size(), 2U);
    return true;
  });
  // Four cards with a value and a suit each make 8. A multiset keeps repeated suits and ignores
  // the order in which a player sees the cards.
  EXPECT_EQ(tricks.at(0).size(), 8U);
  EXPECT_EQ(tricks.at(0), tricks.at(1));

  // The kill leaves the server no time to say goodbye, so the clients have to notice by
  // themselves.
  server.Stop(SIGKILL);
  // Bidding has an OkButton as well, so the alert's text is checked first.
  Both("the alert",
       [](RemotePlayer& player) { return !player.All("Connection Lost").empty() && player.Tap("OkButton"); });
  Both("home", [](RemotePlayer& player) { return player.view["scene"] == "SK_MainScene"; });
  for (const RemotePlayer& player : players) EXPECT_EQ(player.view["faults"], json::array());
}

}  // namespace
}  // namespace skarnel::test
