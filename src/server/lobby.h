/*
 * Builds one room per entry of RoomKinds() at construction, with none added or removed later, and
 * maps account ids to the connections they signed in on.
 */
#pragma once

#include <list>
#include <string_view>
#include <unordered_map>

#include "server/rooms/room.h"
#include "server/services.h"

namespace skarnel::server {

class Connection;

// The rooms, and who is signed in.
class Lobby {
 public:
  explicit Lobby(Services& services) {
    for (const RoomKind& kind : RoomKinds()) m_rooms.emplace_back(kind, services);
  }

  Room* FindRoom(std::string_view name) {
    for (Room& room : m_rooms) {
      if (room.Name() == name) return &room;
    }
    return nullptr;
  }

  Connection* ConnectionOf(int accountId) const {
    const auto found = m_signedIn.find(accountId);
    return found != m_signedIn.end() ? found->second : nullptr;
  }
  // Entering the same account again replaces its pointer. The lobby doesn't own connections, so
  // Leave must come before one is destroyed.
  void Enter(int accountId, Connection& connection) { m_signedIn[accountId] = &connection; }
  void Leave(int accountId) { m_signedIn.erase(accountId); }

 private:
  std::list<Room> m_rooms;
  std::unordered_map<int, Connection*> m_signedIn;
};

}  // namespace skarnel::server
