#include "server/rooms/room.h"

namespace skarnel::server {

void Room::Seat(const std::shared_ptr<User>& user, int localId) {
  Require(user->table == nullptr, "You already have a seat");
  Require(localId >= 0, "A local id cannot be negative");
  if (user->Chips() < m_kind.minimumChips)
    return user->outbox->SendLine(DismissalLine(Name(), DismissReason::kNoFunds));
  TableFor(localId).Add(user, localId);
}

Table& Room::TableFor(int localId) {
  for (const auto& table : m_tables) {
    if (table->CanSeat(localId)) return *table;
  }
  // A table closes from inside its own handlers, so it is destroyed a moment later.
  const auto onClosed = [this] {
    m_timers.After(0, [this] { std::erase_if(m_tables, [](const auto& table) { return table->IsClosed(); }); });
  };
  return *m_tables.emplace_back(m_kind.openTable({m_services, Name(), onClosed}));
}

}  // namespace skarnel::server
