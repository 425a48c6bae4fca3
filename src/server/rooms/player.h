#pragma once

#include <memory>
#include <string>
#include <utility>

#include "server/accounts/user.h"

namespace skarnel::server {

// A person or a bot in a seat. What a game adds to that, its table keeps by seat number.
class Player {
 public:
  Player(std::shared_ptr<User> user, int seat, int localId)
      : m_user(std::move(user)), m_seat(seat), m_localId(localId) {}

  int Seat() const { return m_seat; }
  // The number by which clients tell the players of a table apart. A person's client chose it.
  int LocalId() const { return m_localId; }
  // Negative for a bot.
  int Id() const { return m_user->account.id; }
  const std::string& Name() const { return m_user->account.name; }
  int Avatar() const { return m_user->account.avatar; }
  bool IsBot() const { return m_user->outbox == nullptr; }

  // What is left to bet with, and what is in the running hand.
  int Chips() const { return m_user->Chips(); }
  int Staked() const { return m_user->staked; }

 private:
  friend class Table;

  std::shared_ptr<User> m_user;
  int m_seat;
  int m_localId;
};

}  // namespace skarnel::server
