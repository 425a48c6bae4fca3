#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/accounts/account.h"

namespace SQLite {
class Database;
}

namespace skarnel::server {

// An account on disk that holds a value the server does not write, most likely by hand. Nothing was changed.
class UnreadableAccount : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// 128 random bits in hexadecimal. Never seeded: a repeated run must not hand out a token that is already taken.
std::string NewToken();

// The accounts on disk. A call that returns has happened, even if the process is killed right after it; one that
// throws has changed nothing. Tokens are kept only as hashes.
class Accounts {
 public:
  static constexpr char kFileName[] = "accounts.db";

  // Without a folder the accounts live in memory. A damaged file is renamed and a new one begun. Throws when the
  // folder cannot be used or another server has it.
  explicit Accounts(const std::filesystem::path& folder);
  ~Accounts();

  // Gives the account back with its id.
  Account Create(Account account, std::string_view token);
  // Throws UnreadableAccount, and logs the value, when a stored one is out of range or of the wrong type.
  std::optional<Account> Find(std::string_view token);
  // All of them or none.
  void Save(const std::vector<Account>& accounts);

 private:
  class Checkpointer;
  struct Descriptor {
    Descriptor() = default;
    explicit Descriptor(int fd) : number(fd) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
      std::swap(number, other.number);
      return *this;
    }
    ~Descriptor();
    int number = -1;
  };

  std::string TakeCheckpointFailure() const;

  Descriptor m_lock;  // On the folder: one server at a time.
  std::unique_ptr<SQLite::Database> m_database;
  std::unique_ptr<Checkpointer> m_checkpointer;
};

}  // namespace skarnel::server
