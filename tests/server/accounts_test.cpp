/*
 * Puts the account database through damage, wrong values, failed saves and sudden kills, working
 * on real files in temporary folders. Some tests call the account store directly; others start a
 * whole server on the same folder and log in, to see what a player would get. What they hold the
 * store to is that a save happens completely or not at all, that a file it cannot read is set
 * aside rather than lost, and that nobody but the owner can read the files.
 */
#include "server/accounts/accounts.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "support/soak.h"
#include "support/temp_dir.h"
#include "support/test_server.h"

namespace skarnel::server {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string Content(const fs::path& file) {
  std::ifstream input(file);
  return {std::istreambuf_iterator<char>(input), {}};
}

TEST(Accounts, ADamagedFileIsKeptAndPlayersStartAfresh) {
  const test::TempDir folder;
  const fs::path file = folder.Path() / Accounts::kFileName;
  // The temporary store closes at the end of the statement, so the copy taken next is of a
  // database that is no longer in use.
  Accounts(folder.Path()).Create({.chips = 5}, "token");
  const std::string sound = Content(file);

  // One folder serves all three rounds, so each damaged file needs a suffix of its own beside the
  // earlier ones. The last case keeps the first 4096 bytes, SQLite's file header among them, so
  // the damage only shows further in.
  const std::pair<std::string, const char*> damages[] = {
      {"not a database at all", ".damaged"},
      {sound.substr(0, sound.size() / 2), ".damaged-2"},
      {sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x07'), ".damaged-3"},
  };
  for (const auto& [damaged, suffix] : damages) {
    std::ofstream(file) << damaged;
    test::TestServer server({.dataDir = folder.Path()});
    test::TestClient& client = server.Connect();
    client.Login("token");
    // The account was stored with 5 chips, so 100000 means that the token got a new account.
    EXPECT_EQ(client.Chips(), 100000);
    EXPECT_TRUE(Content(file.string() + suffix) == damaged) << suffix;
  }
}

TEST(Accounts, OnlyTheirOwnerCanReadThemFromTheStart) {
  // With this mask, files created in the ordinary way would be readable by everyone. The private
  // modes below must therefore come from the store itself and not from a strict mask of whoever
  // runs the tests.
  const mode_t umaskBefore = umask(022);
  const test::TempDir home;
  const fs::path folder = home.Path() / "skarnel" / "server";
  const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
  constexpr fs::perms kPrivateFile = fs::perms::owner_read | fs::perms::owner_write;
  {
    // The store stays open during the checks, because SQLite deletes the "-wal" file when the last
    // connection closes, and its mode has to be looked at too.
    Accounts accounts(folder);
    accounts.Create({}, "token");
    EXPECT_EQ(modeOf(folder), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(folder / "accounts.db-wal"));
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
      EXPECT_EQ(modeOf(file), kPrivateFile) << file;
  }
  // As an earlier version left them.
  fs::permissions(folder / Accounts::kFileName, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  const Accounts again(folder);
  EXPECT_EQ(modeOf(folder / Accounts::kFileName), kPrivateFile);
  // As a shell completes the name of a folder.
  const fs::path slashed = home.Path() / "table" / "";
  // A path that ends in a slash has an empty last part, yet the mode must be set on the folder
  // "table" itself.
  const Accounts fromSlashed(slashed);
  EXPECT_EQ(modeOf(home.Path() / "table"), fs::perms::owner_all);
  umask(umaskBefore);
}

TEST(Accounts, AStoredValueOutOfRangeRefusesTheLoginAndStaysAsItIs) {
  const test::TempDir folder;
  const std::string file = (folder.Path() / Accounts::kFileName).string();
  // Each value is an SQL literal pasted into the UPDATE as it stands: numbers past the 32-bit
  // range or otherwise not allowed, text where a number belongs, and a blob for the name.
  const std::pair<const char*, const char*> damages[] = {
      {"chips", "3000000000"}, {"gold", "2147483648"}, {"highest_chips", "-5"}, {"best_win", "1e20"},
      {"avatar", "99"},        {"named", "'yes'"},     {"last_login", "'x'"},   {"name", "X'41'"},
  };
  for (const auto& [column, value] : damages) {
    // A new database for each case makes the account's id 1, which the query below relies on.
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
    Accounts(folder.Path()).Create({}, "token");
    SQLite::Database(file, SQLite::OPEN_READWRITE).exec(fmt::format("UPDATE accounts SET {} = {}", column, value));

    {
      test::TestServer server({.dataDir = folder.Path()});
      const protocol::Object answer = server.Connect().Login("token").at(0);
      EXPECT_EQ(answer.GetText("ev"), "loginError") << column;
      EXPECT_EQ(answer.GetText("errorMessage"), "This account cannot be read; ask the host");
      // One unreadable account must not keep others out: a login without a token still succeeds on
      // the same server.
      EXPECT_EQ(server.Connect().Login().at(0).GetText("ev"), "login");
    }
    SQLite::Database stored(file, SQLite::OPEN_READONLY);
    // SQLite's quote() returns the value as a literal of its stored type, so a silent conversion
    // would show as well. Only 1e20 comes back in another spelling.
    EXPECT_EQ(stored.execAndGet(fmt::format("SELECT quote({}) FROM accounts WHERE id = 1", column)).getString(),
              value == std::string_view("1e20") ? "1.0e+20" : value)
        << column;
  }
}

TEST(Accounts, ASaveThatFailsHalfWayChangesNothing) {
  Accounts accounts({});
  Account winner = accounts.Create({}, "winner");
  Account loser = accounts.Create({}, "loser");
  // The winner would have 300000 and the loser -100000, which the store refuses. The winner stands
  // first in the list, so a save without a common transaction could leave the winner's gain in the
  // file.
  winner.chips += 200000;
  loser.chips -= 200000;
  EXPECT_ANY_THROW(accounts.Save({winner, loser}));
  EXPECT_EQ(accounts.Find("winner")->chips, 100000);
}

// Requests never wait for the log to be copied into the file, so something else has to do it, or the log grows with
// every hand for as long as the server runs.
TEST(Accounts, TheLogIsCopiedIntoTheFileWhileTheServerRuns) {
  const test::TempDir folder;
  Accounts accounts(folder.Path());
  Account account = accounts.Create({}, "token");
  const auto saveAndMeasure = [&] {
    ++account.chips;
    accounts.Save({account});
    return fs::file_size(folder.Path() / (std::string(Accounts::kFileName) + "-wal"));
  };
  for (int i = 0; i < 1200; ++i) saveAndMeasure();
  // Once it has all been copied, the next commit starts the log over instead of making it longer.
  bool startedOver = false;
  // The wait lasts up to 200 times 50 ms, about ten seconds. An unchanged size means that the
  // commit overwrote the start of the log, since one added at the end would have made it longer.
  for (int tries = 0; tries < 200 && !startedOver; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::uintmax_t before = fs::file_size(folder.Path() / (std::string(Accounts::kFileName) + "-wal"));
    startedOver = saveAndMeasure() == before;
  }
  EXPECT_TRUE(startedOver);
  EXPECT_EQ(accounts.Find("token")->chips, account.chips);
}

// Moves chips from one account to the other until it is killed, and tells each balance once it is saved.
[[noreturn]] void PayForever(const fs::path& folder, std::atomic<int>& confirmed) try {
  Accounts accounts(folder);
  Account winner = accounts.Find("winner").value();
  Account loser = accounts.Find("loser").value();
  for (;;) {
    ++winner.chips;
    --loser.chips;
    accounts.Save({winner, loser});
    confirmed = winner.chips;
  }
} catch (...) {
  _exit(1);
}

TEST(Accounts, AKillAtAnyMomentLosesNoConfirmedBalance) {
  const test::TempDir folder;
  // The two balances start at 0 and kMaxChips, and each payment moves one chip, so their sum must
  // be kMaxChips at any moment.
  Accounts(folder.Path()).Create({.chips = 0}, "winner");
  Accounts(folder.Path()).Create({.chips = kMaxChips}, "loser");
  // The counter lives in a shared mapping because ordinary memory is copied by fork, and the
  // parent would never see what the child confirmed.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  std::atomic<int>& confirmed = *new (shared) std::atomic<int>(0);
  std::mt19937 random(1);

  for (int round = 0; round < test::Soak(20); ++round) {
    const int before = confirmed;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) PayForever(folder.Path(), confirmed);
    // Every other kill may strike while the file is still being opened; the rest wait for the first payment.
    for (int waited = 0; round % 2 == 1 && confirmed == before && waited < 10'000; ++waited) usleep(1000);
    // Up to 30 ms of delay moves the kill to different points of a save. The fixed seed repeats
    // the same delays on each run.
    usleep(random() % 30'000);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    Accounts accounts(folder.Path());
    const int won = accounts.Find("winner").value().chips;
    // The file may be ahead, as when a save of 8 was finished but the kill came while the counter
    // still said 7. A file that says 6 would have lost a confirmed payment.
    ASSERT_GE(won, confirmed);
    ASSERT_EQ(accounts.Find("loser").value().chips, kMaxChips - won);
  }
  EXPECT_GT(confirmed, 0);
  munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
}  // namespace skarnel::server
