#include "server/accounts/accounts.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <array>
#include <stdexcept>

namespace skarnel::server {
namespace {

namespace fs = std::filesystem;

// The exclusive lock keeps a second server out. With a write-ahead log, NORMAL survives any crash of the process and
// spares a disk flush per hand; a power cut can lose the last commits but not the file.
constexpr char kSetUp[] = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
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
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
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

std::unique_ptr<SQLite::Database> Open(const std::string& file) {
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
  fs::rename(file, kept);
  return kept;
}

std::unique_ptr<SQLite::Database> OpenInFolder(const fs::path& folder) {
  fs::create_directories(folder);
  const std::string file = fs::absolute(folder / Accounts::kFileName).string();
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

}  // namespace

std::string NewToken() {
  std::array<unsigned char, 16> bits{};
  if (RAND_bytes(bits.data(), bits.size()) != 1) throw std::runtime_error("the random generator failed");
  return fmt::format("{:02x}", fmt::join(bits, ""));
}

Accounts::Accounts(const fs::path& folder) : m_database(folder.empty() ? Open(":memory:") : OpenInFolder(folder)) {}

Accounts::~Accounts() = default;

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
  return Account{.id = row.getColumn("id").getInt(),
                 .name = row.getColumn("name").getString(),
                 .named = row.getColumn("named").getInt() != 0,
                 .avatar = row.getColumn("avatar").getInt(),
                 .chips = row.getColumn("chips").getInt(),
                 .gold = row.getColumn("gold").getInt(),
                 .highestChips = row.getColumn("highest_chips").getInt(),
                 .bestWin = row.getColumn("best_win").getInt(),
                 .lastLogin = row.getColumn("last_login").getDouble(),
                 .lastBonus = row.getColumn("last_bonus").getDouble()};
}

void Accounts::Save(const std::vector<Account>& accounts) {
  if (accounts.empty()) return;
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
