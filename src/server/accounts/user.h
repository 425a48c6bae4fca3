#pragma once

#include <string>

#include "protocol/home_commands.h"
#include "server/accounts/account.h"
#include "server/outbox.h"

namespace skarnel::server {

class Table;

// Someone who is signed in, or a bot.
struct User {
  Account account;  // For a person, always what is on disk.
  std::string token;
  Outbox* outbox = nullptr;  // None for a bot.
  Table* table = nullptr;
  int staked = 0;  // In the running hand. It leaves the account only when the hand is settled.

  int Chips() const { return account.chips - staked; }

  void SendProfile(protocol::HomeCommands::HANDLE action = protocol::HomeCommands::ON_PLAYER_PROFILE_UPDATE) const;
};

}  // namespace skarnel::server
