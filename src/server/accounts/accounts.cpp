// The plain digest functions: those through the library's providers would start all of its machinery, megabytes that
// a player signing in does not need.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "server/accounts/accounts.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace skarnel::server {
namespace {

namespace fs = std::filesystem;

// With a write-ahead log, NORMAL survives any crash of the process and spares a disk flush per hand; a power cut can
// lose the last commits but not the file. Only checkpoints wait for the disk, and they are the checkpointer's.
constexpr char kSetUp[] = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA wal_autocheckpoint = 0;
  BEGIN EXCLUSIVE;
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    token_hash TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    named INTEGER NOT NULL,
    avatar INTEGER NOT NULL,
    chips INTEGER NOT NULL CHECK (chips >= 0),
    gold INTEGER NOT NULL CHECK (gold >= 0),
    highest_chips INTEGER NOT NULL,
    best_win INTEGER NOT NULL,
    last_login REAL NOT NULL,
    last_bonus REAL NOT NULL);
  COMMIT;
)";

constexpr char kColumns[] = "name, named, avatar, chips, gold, highest_chips, best_win, last_login, last_bonus";

std::string FindQuery() { return fmt::format("SELECT id, {} FROM accounts WHERE token_hash = ?", kColumns); }

std::string HashOf(std::string_view token) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256_CTX context;
  SHA256_Init(&context);
  SHA256_Update(&context, token.data(), token.size());
  SHA256_Final(digest.data(), &context);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Binds kColumns and then `key`.
template <typename Key>
void Bind(SQLite::Statement& statement, const Account& account, const Key& key) {
  statement.bind(1, account.name);
  statement.bind(2, account.named ? 1 : 0);
  statement.bind(3, account.avatar);
  statement.bind(4, account.chips);
  statement.bind(5, account.gold);
  statement.bind(6, account.highestChips);
  statement.bind(7, account.bestWin);
  statement.bind(8, account.lastLogin);
  statement.bind(9, account.lastBonus);
  statement.bind(10, key);
}

// Names, balances and token hashes are for the owner alone. SQLite gives its -wal and -shm the mode of the database, so
// the file is made private before SQLite opens it.
void MakePrivate(const std::string& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) throw std::runtime_error(fmt::format("cannot open {}: {}", file, std::strerror(errno)));
  const int failure = fchmod(descriptor, 0600) == 0 ? 0 : errno;
  close(descriptor);
  if (failure != 0) spdlog::warn("server: cannot make {} private: {}", file, std::strerror(failure));
  for (const char* sidecar : {"-wal", "-shm"}) {
    if (chmod((file + sidecar).c_str(), 0600) != 0 && errno != ENOENT) {
      spdlog::warn("server: cannot make {}{} private: {}", file, sidecar, std::strerror(errno));
    }
  }
}

// Its parents get the usual mode, as they may be the user's own.
void MakePrivateFolder(const fs::path& given) {
  // "dir/" has "dir" itself as its parent, which must not be made with the usual mode.
  fs::path folder = given.lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  if (folder.has_parent_path()) fs::create_directories(folder.parent_path());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    throw std::runtime_error(fmt::format("cannot make {}: {}", folder.string(), std::strerror(errno)));
  }
}

std::unique_ptr<SQLite::Database> Open(const std::string& file) {
  if (file != ":memory:") MakePrivate(file);
  auto database = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  database->exec(kSetUp);
  const std::string verdict = database->execAndGet("PRAGMA integrity_check(1)").getString();
  if (verdict != "ok") throw SQLite::Exception(verdict, SQLITE_CORRUPT);
  const SQLite::Statement hasOurColumns(*database, FindQuery());
  return database;
}

// As opposed to a sound file that is locked, read-only or on a full disk.
bool MeansDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

std::string SetAside(const std::string& file) {
  std::string kept = file + ".damaged";
  for (int copy = 2; fs::exists(kept); ++copy) kept = fmt::format("{}.damaged-{}", file, copy);
  if (fs::exists(file + "-wal")) fs::rename(file + "-wal", kept + "-wal");
  // Only an index of the log, which the next open rebuilds.
  fs::remove(file + "-shm");
  fs::rename(file, kept);
  return kept;
}

// The folder, rather than the file, so that setting a damaged file aside leaves it locked. SQLite's own locks would not
// do: the checkpointer needs a connection of its own.
int LockFolder(const fs::path& folder, const std::string& file) {
  const int locked = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (locked >= 0 && flock(locked, LOCK_EX | LOCK_NB) == 0) return locked;
  const int error = errno;
  if (locked >= 0) close(locked);
  if (error == EWOULDBLOCK) throw std::runtime_error(file + " is in use by another server");
  // Some network file systems cannot lock; that is no reason not to serve.
  spdlog::warn("server: cannot lock {}: {}", folder.string(), std::strerror(error));
  return -1;
}

std::unique_ptr<SQLite::Database> OpenInFolder(const std::string& file) {
  try {
    return Open(file);
  } catch (const SQLite::Exception& error) {
    if (error.getErrorCode() == SQLITE_BUSY) throw std::runtime_error(file + " is in use by another server");
    if (!MeansDamage(error)) throw std::runtime_error(fmt::format("cannot open {}: {}", file, error.what()));
    const std::string kept = SetAside(file);
    spdlog::warn("server: the accounts are damaged ({}); kept as {}, starting afresh", error.what(), kept);
  }
  return Open(file);
}

// A row read whole: a value that is not what the server writes is never cut down to fit, but reported.
class StoredRow {
 public:
  explicit StoredRow(SQLite::Statement& row) : m_row(row) {}

  int Whole(const char* column, int lowest, int highest) const {
    const SQLite::Column value = m_row.getColumn(column);
    if (value.getType() != SQLITE_INTEGER) Reject(column, fmt::format("{}, not a whole number", value.getText()));
    const std::int64_t whole = value.getInt64();
    if (whole < lowest || whole > highest) {
      Reject(column, fmt::format("{}, outside {} to {}", whole, lowest, highest));
    }
    return static_cast<int>(whole);
  }
  double Number(const char* column) const {
    const SQLite::Column value = m_row.getColumn(column);
    if (value.getType() != SQLITE_FLOAT && value.getType() != SQLITE_INTEGER) {
      Reject(column, fmt::format("{}, not a number", value.getText()));
    }
    const double number = value.getDouble();
    if (!std::isfinite(number)) Reject(column, "not finite");
    return number;
  }
  std::string Text(const char* column) const {
    const SQLite::Column value = m_row.getColumn(column);
    if (value.getType() != SQLITE_TEXT) Reject(column, "not a text");
    return value.getString();
  }

 private:
  [[noreturn]] void Reject(const char* column, std::string_view what) const {
    const std::int64_t id = m_row.getColumn("id").getInt64();
    spdlog::error("server: account {} cannot be used: its {} is {}", id, column, what);
    throw UnreadableAccount("This account cannot be read; ask the host");
  }

  SQLite::Statement& m_row;
};

}  // namespace

// Copies the log into the file from a thread of its own, so that no request waits while the disk flushes. As often as
// SQLite itself would: each flush can hold up other writes to the disk.
class Accounts::Checkpointer {
 public:
  Checkpointer(const std::string& file, SQLite::Database& writer)
      : m_database(file, SQLite::OPEN_READWRITE), m_thread([this](const std::stop_token& stop) { Run(stop); }) {
    sqlite3_wal_hook(writer.getHandle(), &Checkpointer::AfterCommit, this);
  }

  std::string TakeFailure() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_failure, {});
  }

 private:
  static constexpr int kPagesInLog = 1000;

  // On the serving thread, after each commit.
  static int AfterCommit(void* self, sqlite3*, const char*, int pagesInLog) {
    if (pagesInLog >= kPagesInLog) static_cast<Checkpointer*>(self)->Wake();
    return SQLITE_OK;
  }

  void Wake() {
    {
      const std::scoped_lock lock(m_mutex);
      m_due = true;
    }
    m_wake.notify_one();
  }

  void Run(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_wake.wait(lock, stop, [&] { return m_due; })) {
      m_due = false;
      lock.unlock();
      // A passive checkpoint never blocks a writer; what it leaves behind, the next one takes.
      std::string failure;
      try {
        m_database.exec("PRAGMA wal_checkpoint(PASSIVE)");
      } catch (const std::exception& error) {
        failure = error.what();
      }
      lock.lock();
      if (!failure.empty()) m_failure = failure;
    }
  }

  SQLite::Database m_database;
  std::mutex m_mutex;
  std::condition_variable_any m_wake;
  bool m_due = false;
  std::string m_failure;  // The last, until the serving thread has reported it.
  std::jthread m_thread;
};

Accounts::Descriptor::~Descriptor() {
  if (number >= 0) close(number);
}

std::string NewToken() {
  std::array<unsigned char, 16> bits{};
  if (RAND_bytes(bits.data(), bits.size()) != 1) throw std::runtime_error("the random generator failed");
  return fmt::format("{:02x}", fmt::join(bits, ""));
}

Accounts::Accounts(const fs::path& folder) {
  if (folder.empty()) {
    m_database = Open(":memory:");
    return;
  }
  MakePrivateFolder(folder);
  const std::string file = fs::absolute(folder / kFileName).string();
  m_lock = Descriptor(LockFolder(folder, file));
  m_database = OpenInFolder(file);
  m_checkpointer = std::make_unique<Checkpointer>(file, *m_database);
}

Accounts::~Accounts() {
  // The last connection to close checkpoints the whole log.
  if (m_database) sqlite3_wal_hook(m_database->getHandle(), nullptr, nullptr);
  m_checkpointer.reset();
  m_database.reset();
}

std::string Accounts::TakeCheckpointFailure() const {
  return m_checkpointer != nullptr ? m_checkpointer->TakeFailure() : std::string();
}

Account Accounts::Create(Account account, std::string_view token) {
  SQLite::Statement insert(*m_database,
                           fmt::format("INSERT INTO accounts ({}, token_hash) VALUES (?,?,?,?,?,?,?,?,?,?)", kColumns));
  Bind(insert, account, HashOf(token));
  insert.exec();
  account.id = static_cast<int>(m_database->getLastInsertRowid());
  return account;
}

std::optional<Account> Accounts::Find(std::string_view token) {
  SQLite::Statement row(*m_database, FindQuery());
  row.bind(1, HashOf(token));
  if (!row.executeStep()) return std::nullopt;
  const StoredRow stored{row};
  return Account{.id = stored.Whole("id", 1, std::numeric_limits<int>::max()),
                 .name = stored.Text("name"),
                 .named = stored.Whole("named", 0, 1) != 0,
                 .avatar = stored.Whole("avatar", -1, kLastAvatar),
                 .chips = stored.Whole("chips", 0, kMaxChips),
                 .gold = stored.Whole("gold", 0, kMaxChips),
                 .highestChips = stored.Whole("highest_chips", 0, kMaxChips),
                 .bestWin = stored.Whole("best_win", 0, kMaxChips),
                 .lastLogin = stored.Number("last_login"),
                 .lastBonus = stored.Number("last_bonus")};
}

void Accounts::Save(const std::vector<Account>& accounts) {
  if (accounts.empty()) return;
  if (const std::string failure = TakeCheckpointFailure(); !failure.empty()) {
    spdlog::warn("server: the accounts' log could not be copied into the file yet: {}", failure);
  }
  SQLite::Transaction transaction(*m_database);
  SQLite::Statement update(*m_database,
                           fmt::format("UPDATE accounts SET ({}) = (?,?,?,?,?,?,?,?,?) WHERE id = ?", kColumns));
  for (const Account& account : accounts) {
    Bind(update, account, account.id);
    update.exec();
    update.reset();
  }
  transaction.commit();
}

}  // namespace skarnel::server
