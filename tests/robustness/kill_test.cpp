// The real programs, killed without warning.

#include <fmt/format.h>

#include <chrono>
#include <span>
#include <thread>

#include "app/driver/commands.h"
#include "app/embedded_server.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/player_profile.h"
#include "player/player.h"
#include "protocol/chip_packs.h"
#include "protocol/table_game_commands.h"
#include "robustness/trial.h"
#include "server/accounts/accounts.h"
#include "support/remote.h"
#include "support/soak.h"
#include "widgets/scene_names.h"

namespace skarnel::test {
namespace {

namespace fs = std::filesystem;
using Delay = std::chrono::duration<double>;
using Table = protocol::TableGameCommands;

constexpr int kKillsPerTrial = 12;

// An empty name stands for a player who has not chosen one. The numbers start as those of a fresh
// account, which is what a first launch is expected to show.
struct Holdings {
  std::string name;
  int chips = server::Account().chips;
  int gold = server::Account().gold;

  bool operator==(const Holdings&) const = default;
  std::string Text() const { return fmt::format("\"{}\" with {} chips and {} diamonds", name, chips, gold); }
};

// The confirmed state must come first in `possible`, since the message names that one.
void RequireAmong(const Holdings& found, std::span<const Holdings> possible) {
  if (std::ranges::count(possible, found) > 0) return;
  throw std::runtime_error(fmt::format("found {}, after {} had been confirmed", found.Text(), possible.front().Text()));
}

void RequireNothingSetAside(const fs::path& folder) {
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == ".unreadable" || file.extension() == ".damaged") {
      throw std::runtime_error(file.filename().string() + " could not be opened");
    }
  }
}

// Every trial that passes counts as kKillsPerTrial kills, so the total goes up in whole trials: a
// goal of 30 takes three trials and reports 36. The first failure ends the loop, and its trial is
// not counted.
void RunTrials(const char* victim, const std::function<void(Trial&)>& body) {
  int kills = 0;
  for (std::uint64_t seed = FirstSeed(); kills < Soak(kKillsPerTrial) && !testing::Test::HasFailure(); ++seed) {
    Trial::Run(seed, body);
    if (!testing::Test::HasFailure()) kills += kKillsPerTrial;
  }
  fmt::print("{}: {} kills\n", victim, kills);
}

// A seeded game repeats exactly. So a stretch of it is first played here, on a copy of the data, to learn the driver's
// commands and what the player holds after each.
class Rehearsal {
 public:
  // The idle first command gives the launch an entry of its own, so that every later command has a
  // state before it to compare with.
  Rehearsal(const Options& options, Holdings atLaunch)
      : m_atLaunch(std::move(atLaunch)), m_player(std::in_place, options) {
    Run("wait 0");
  }
  void Quit() { m_player.reset(); }

  // Keeps the two lists in step: holdings[i] is what is stored once commands[i] has been carried
  // out. KillOnce relies on these indices.
  void Run(const std::string& command) {
    commands.push_back(command);
    Execute(m_player->Drive(), command);
    holdings.push_back(Stored());
    if (!holdings.back().name.empty() && PlayerProfile::CurrentChips() > holdings.back().chips) {
      throw std::runtime_error("the player is shown chips that are not saved");
    }
  }

  // The point is rounded to whole pixels and goes through the command's text, so the rehearsal
  // taps exactly where the replay will. When nothing can be tapped, no command is recorded.
  bool TryTap(const std::string& what) {
    const std::vector<View::Item> items = m_player->All(what);
    const auto item = std::ranges::find_if(items, [](const View::Item& found) { return found.tap.has_value(); });
    if (item != items.end()) Run(fmt::format("tap {:.0f} {:.0f}", item->tap->x, item->tap->y));
    return item != items.end();
  }

  void Tap(const std::string& what) {
    Until(what, [&] { return TryTap(what); });
    Run("wait 0.2");
  }

  void Write(const std::string& input, const std::string& text) {
    Tap(input);
    Run("erase");
    Run("type " + text);
  }

  // The waits are commands too and become part of the script. After 401 of them, 200.5 seconds, it
  // gives up.
  void Until(const std::string& description, const std::function<bool()>& isDone) {
    for (int glance = 0; !isDone(); ++glance) {
      if (glance > 400) throw std::runtime_error("no " + description + " " + Summary(m_player->Drive().Look()));
      Run("wait 0.5");
    }
  }

  std::vector<std::string> commands;
  std::vector<Holdings> holdings;

 private:
  Holdings Stored() {
    // Asking earlier would start the server before its time, and the game would not repeat.
    if (!Connector::Instance() || !Connector::Instance()->IsConnected() || PlayerProfile::token().empty())
      return m_atLaunch;
    server::Server& core = m_player->Drive().App().BuiltInServer()->Core();
    const server::Account account = core.StoredAccounts().Find(PlayerProfile::token()).value();
    // The name an unnamed account carries is dropped, to match what Reopen returns for such a
    // player.
    return {account.named ? account.name : "", account.chips, account.gold};
  }

  Holdings m_atLaunch;
  std::optional<Player> m_player;
};

void NameAndShop(Rehearsal& game) {
  game.Write("PlayerInput", "Asha");
  for (const char* button : {"ConfirmButton", "NoButton", "AddChipsButton", "BuyButton", "Awesome",
                             "StoreScreen/CloseButton", "HUD_Top/Avatar", "Change"}) {
    game.Tap(button);
  }
  game.Write("InputName", "Bo Lin");
  game.Tap("Ok");
}

void TipAndBet(Rehearsal& game) {
  game.Tap("TipButton");
  game.Tap("BetButton");
  // The stored chips after the bet are the mark: the loop below keeps showing or betting until
  // they differ from it.
  const int before = game.holdings.back().chips;
  game.Until("end of the hand", [&] {
    if (!game.TryTap("ShowButton")) game.TryTap("BetButton");
    return game.holdings.back().chips != before;
  });
  game.Run("wait 0.5");
}

// m_data and m_holdings belong together: the folder every copy is made from, and what a player
// sees on opening it. While m_data is empty, copies are empty folders, as for a first launch.
class GameKiller {
 public:
  explicit GameKiller(Trial& trial) : m_trial(trial) {}

  // Kills the game at several moments of the script, each time from the same data, and moves on to the script's end.
  void KillDuring(void (*script)(Rehearsal&), bool isAtTable, int kills) {
    const fs::path played = CopyOfData(isAtTable ? "table" : "home");
    Rehearsal rehearsal({.dataDir = played, .openScene = isAtTable ? scenes::kTableGame : "", .seed = m_trial.seed},
                        m_holdings);
    script(rehearsal);
    // Reopen starts another Player in this process and reads the profile through static calls, so
    // the rehearsal's player has to be gone first. Its lists remain for the kills.
    rehearsal.Quit();
    for (int i = 0; i < kills; ++i) KillOnce(rehearsal, isAtTable);
    // Moves on only after the last kill, because KillOnce copies m_data every time.
    m_data = played;
    m_holdings = Reopen(played);
  }

 private:
  fs::path CopyOfData(const std::string& name) const {
    const fs::path copy = m_folder.Path() / name;
    // Whatever an earlier kill left under this name must not leak into the next. The name must
    // therefore never be that of the folder m_data points to, or the source would be deleted.
    fs::remove_all(copy);
    fs::create_directory(copy);
    if (!m_data.empty()) fs::copy(m_data, copy, fs::copy_options::recursive);
    return copy;
  }

  // Mostly one that writes something.
  std::size_t PickCommand(const Rehearsal& rehearsal) const {
    std::vector<int> changes;
    for (int i = 1; i < std::ssize(rehearsal.holdings); ++i) {
      if (rehearsal.holdings[i] != rehearsal.holdings[i - 1]) changes.push_back(i);
    }
    server::Chance& chance = m_trial.chance;
    // One time in three it is any command but the first, otherwise one after which the holdings
    // differ. So a script has to change the holdings at least once.
    return chance.OneIn(3) ? 1 + chance.Index(static_cast<int>(rehearsal.commands.size()) - 1) : chance.AnyOf(changes);
  }

  void KillOnce(const Rehearsal& rehearsal, bool isAtTable) {
    const fs::path data = CopyOfData("killed");
    std::vector<std::string> command = {BuiltProgram("skarnel-drive"), "--data-dir", data, "--seed",
                                        std::to_string(m_trial.seed)};
    if (isAtTable) command.insert(command.end(), {"--open", "table"});
    ChildProcess game(command, {.log = m_folder.Path() / "log"});

    const std::size_t fatal = PickCommand(rehearsal);
    // Sends everything up to the fatal command and one more, so that the game can go straight on
    // if it finishes the fatal one before the kill. The last command has no successor, hence the
    // minimum.
    const std::size_t sent = std::min(fatal + 2, rehearsal.commands.size());
    for (std::size_t i = 0; i < sent; ++i) game.WriteLine(rehearsal.commands[i]);
    // Once all the earlier answers are in, the delay starts with the game at the fatal command.
    for (std::size_t i = 0; i < fatal; ++i) game.ReadLine().value();
    // Half of the delays fall within 3 ms, the others are spread over 30 ms.
    const double delay = m_trial.chance.Between(0, m_trial.chance.OneIn(2) ? 0.003 : 0.03);
    std::this_thread::sleep_for(Delay(delay));
    if (game.Stop(SIGKILL) != -1) throw std::runtime_error("the game had ended by itself");

    // Answers written before the kill can still be read and count as confirmed. With fatal 5 and
    // sent 7, one more answer makes 6: holdings[5] is confirmed, and holdings[6] may or may not
    // have been saved. With two more, both indices are 6 and only that state will do.
    const std::size_t answered = fatal + game.ReadToEnd().size();
    m_trial.Note(fmt::format("killed {:.4f} s into command {}, \"{}\"", delay, fatal, rehearsal.commands[fatal]));
    RequireAmong(Reopen(data),
                 std::array{rehearsal.holdings[answered - 1], rehearsal.holdings[std::min(answered, sent - 1)]});
    RequireNothingSetAside(data);
  }

  // What the player is shown at the next launch.
  static Holdings Reopen(const fs::path& data) {
    Player player({.dataDir = data});
    player.WaitUntil("the sign-in", [&] { return player.Sees("PlayerInput") || player.Sees("PlayerName"); });
    const std::string name = PlayerProfile::PlayerName();
    // Only the names that the script types count as chosen; any other is the one given to an
    // unnamed player.
    return {name == "Asha" || name == "Bo Lin" ? name : "", PlayerProfile::CurrentChips(),
            PlayerProfile::CurrentGolds()};
  }

  Trial& m_trial;
  TempDir m_folder;
  fs::path m_data;
  Holdings m_holdings;
};

TEST(Kill, TheGameKeepsWhatItHasConfirmed) {
  RunTrials("skarnel-drive", [](Trial& trial) {
    GameKiller killer(trial);
    killer.KillDuring(NameAndShop, false, kKillsPerTrial / 2);
    killer.KillDuring(TipAndBet, true, kKillsPerTrial / 2);
  });
}

// Spends and renames on a real server for as long as that lives.
class Customer {
 public:
  void SignIn(const ServerProcess& server, int localId) {
    m_link.emplace(server);
    const protocol::Object profile = m_link->Login(m_token);
    // The first sign-in has no token and nothing to compare. Later ones must find either the last
    // confirmed state or the one asked for when the server died.
    if (!m_token.empty()) RequireAmong(Read(profile), std::array{m_confirmed, m_requested});
    m_token = profile.RequireText("token");
    // From here on the server's answer is the truth, and a request that was lost with the old
    // server is forgotten.
    m_confirmed = m_requested = Read(profile);
    m_link->Send(protocol::Object{{"op", "join"}, {"room", protocol::ROOM_ORX}}.Dump());
    m_link->Command(Table::READY, {{"lid", localId}});
    m_link->Await(Table::ON_INIT_TABLE);
  }

  void Act(server::Chance& chance) {
    const protocol::ChipPack pack = protocol::kChipPacks.front();
    if (m_confirmed.gold >= pack.price && chance.OneIn(10)) {
      // In each branch the request is noted before it is sent, since waiting for the answer may
      // throw and SignIn then needs to know what was asked.
      m_requested.chips += pack.chips;
      m_requested.gold -= pack.price;
      m_link->Command(kUpdateProfile, {{"pot", pack.chips}});
      m_link->Command(kUpdateProfile, {{"gold", -pack.price}});
    } else if (chance.OneIn(2)) {
      m_requested.name = fmt::format("Name {}", chance.Index(1'000'000));
      m_link->Command(kUpdateProfile, {{"name", m_requested.name}});
    } else {
      m_requested.chips -= Table::kTipChips;
      m_link->Command(Table::TIP, {});
      m_link->Command(kUpdateProfile, {});
    }
    while (m_confirmed != m_requested) m_confirmed = Read(m_link->Await(kProfile).RequireObject("profile"));
  }

 private:
  static constexpr int kUpdateProfile = 1600;
  static constexpr int kProfile = 1803;

  static Holdings Read(const protocol::Object& profile) {
    return {profile.RequireText("name"), profile.RequireInt("pot"), profile.RequireInt("gold")};
  }

  std::optional<Remote> m_link;
  std::string m_token;
  Holdings m_confirmed;
  Holdings m_requested;
};

// Before it listens, it makes or reads its key, its certificate and its accounts.
void KillWhileStarting(const fs::path& folder, Trial& trial) {
  // Port 0 lets the system choose a free one. Nothing but the end of this scope stops the server,
  // at whatever point of its start it has reached.
  ChildProcess server({BuiltProgram("skarnel-server"), "--listen", "127.0.0.1:0", "--data-dir", folder});
  const double delay = trial.chance.Between(0, 0.1);
  trial.Note(fmt::format("killed {:.4f} s after its launch", delay));
  std::this_thread::sleep_for(Delay(delay));
}

// That is over long before a table's first hand, which would move chips too.
void KillWhileServing(ServerProcess& server, std::span<Customer> customers, Trial& trial) {
  const double delay = trial.chance.Between(0, 0.08);
  trial.Note(fmt::format("killed after serving for {:.4f} s", delay));
  // The kill comes from a second thread because this one is busy waiting for answers. The jthread
  // joins on the way out, so the signal has been sent before the function returns.
  const std::jthread killer([delay, pid = server.Pid()] {
    std::this_thread::sleep_for(Delay(delay));
    kill(pid, SIGKILL);
  });
  // How many actions fit in before the kill varies from run to run. With a generator of their own
  // they do not shift the later draws from trial.chance.
  server::Chance chance(trial.chance.Index(1'000'000));
  try {
    // The customers take turns, and only an exception ends the loop.
    for (std::size_t i = 0;; ++i) customers[i % customers.size()].Act(chance);
  } catch (const Remote::NoAnswer&) {
    // It has died.
  }
}

TEST(Kill, TheServerKeepsWhatItHasConfirmed) {
  RunTrials("skarnel-server", [](Trial& trial) {
    const TempDir folder;
    std::array<Customer, 2> customers;
    // Thirteen rounds make twelve kills. Rounds 0, 5 and 10 kill during the start, the other nine
    // while serving, and round 12 only signs in, to check what the last kill left behind.
    for (int kills = 0; kills <= kKillsPerTrial; ++kills) {
      if (kills % 5 == 0) {
        KillWhileStarting(folder.Path(), trial);
        continue;
      }
      ServerProcess server(folder.Path());
      RequireNothingSetAside(folder.Path());
      for (int i = 0; i < std::ssize(customers); ++i) customers[i].SignIn(server, i + 1);
      if (kills < kKillsPerTrial) KillWhileServing(server, customers, trial);
    }
  });
}

}  // namespace
}  // namespace skarnel::test
