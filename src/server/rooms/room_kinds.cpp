/*
 * Lists the games on offer and ties each room name to the table type that runs it.
 */
#include <utility>

#include "cards/clash_rules.h"
#include "cards/war_rules.h"
#include "protocol/wire.h"
#include "server/rooms/betting/betting_table.h"
#include "server/rooms/clash/clash_table.h"
#include "server/rooms/room.h"
#include "server/rooms/skarnel/skarnel_table.h"
#include "server/rooms/war/war_table.h"

namespace skarnel::server {
namespace {

// Gives every table type a plain function of the same signature, which is what RoomKind stores as
// a pointer.
template <typename GameTable>
std::unique_ptr<Table> Open(TableSetup setup) {
  return std::make_unique<GameTable>(std::move(setup));
}

}  // namespace

std::vector<RoomKind> RoomKinds() {
  // Where no minimum is given it is 0, so Room::Seat turns nobody away for lack of chips.
  return {
      {protocol::ROOM_SKARNEL, Open<SkarnelTable>},
      {protocol::ROOM_ORX, Open<BettingTable>},
      {protocol::ROOM_CLASH, Open<ClashTable>, cards::kClashWorstLoss},
      {protocol::ROOM_BET, Open<WarTable>, cards::kWarMinBet},
  };
}

}  // namespace skarnel::server
