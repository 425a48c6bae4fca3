#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "server/accounts/user.h"
#include "server/rooms/table.h"
#include "server/services.h"

namespace skarnel::server {

struct RoomKind {
  std::string_view name;
  std::unique_ptr<Table> (*openTable)(TableSetup setup);
  int minimumChips = 0;  // Someone with fewer is dismissed instead of seated.
};

// Every game that the server offers.
std::vector<RoomKind> RoomKinds();

// The tables of one game.
class Room {
 public:
  Room(RoomKind kind, Services& services) : m_kind(kind), m_services(services), m_timers(services.scheduler) {}

  std::string_view Name() const { return m_kind.name; }

  // At the oldest table that will have the user, or at a new one.
  void Seat(const std::shared_ptr<User>& user, int localId);

 private:
  Table& TableFor(int localId);

  RoomKind m_kind;
  Services& m_services;
  Timers m_timers;
  std::vector<std::unique_ptr<Table>> m_tables;
};

}  // namespace skarnel::server
