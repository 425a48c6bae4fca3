/*
 * Turns the server's table message into a Table and answers questions about who sits where and who
 * is near the turn. Parsing keeps the server's seat numbers, and the queries scan the slots afresh
 * on each call, so no count or position is cached. A search for a player who is not here gives
 * kNoSeat, which PlayerAt turns into null and the yes-or-no queries into false.
 */
#include "tablegame/records/table.h"

#include <algorithm>

#include "tablegame/records/fields.h"

namespace skarnel::tablegame {
namespace {

template <class Matches>
int FindSeat(const Table& table, Matches matches) {
  // The predicate receives the optional itself, so getAvailableSlot can look for an empty one; the
  // other callers test the slot before they read it. If several match, the lowest seat wins.
  const auto found = std::ranges::find_if(table.slots, matches);
  return found == table.slots.end() ? kNoSeat : static_cast<int>(found - table.slots.begin());
}

template <class Matches>
int CountSeated(const Table& table, Matches matches) {
  return static_cast<int>(std::ranges::count_if(table.slots, [&](const auto& slot) { return slot && matches(*slot); }));
}

}  // namespace

Table Table::parseServerObject(const protocol::Object& source) {
  Table table;
  const protocol::Array players = RequireSeatList(source, "players");
  for (int seat = 0; seat < kSeats; ++seat) {
    // A null entry leaves its own slot empty and closes no gap: a list that begins A, null, B puts
    // B in seat 2.
    if (!players.IsNull(seat)) table.slots[seat] = Player::parseServerObject(players.GetObject(seat));
  }
  table.id = source.RequireInt("id");
  table.isActive = source.RequireBool("isActive");
  table.isDealing = source.RequireBool("isDealing");
  table.pot = RequireChips(source, "pot");
  table.bet = RequireChips(source, "bet");
  table.blind = source.RequireInt("blind");
  table.stake = RequireChips(source, "stake");
  table.playerTurn = RequireSeatOrNone(source, "playerTurn");
  table.dealer = RequireSeatOrNone(source, "dealer");
  table.sideShowInProgress = source.RequireBool("sideShowOngoing");
  return table;
}

int Table::getMyPosition(int lid) const {
  return FindSeat(*this, [lid](const auto& slot) { return slot && slot->isMe(lid); });
}

int Table::getMyPositionBySId(int sid) const {
  return FindSeat(*this, [sid](const auto& slot) { return slot && slot->sid == sid; });
}

// The range check comes first, so kNoSeat does not index the array. The pointer leads into this
// table's slots and is valid no longer than they are.
const Player* Table::PlayerAt(int seat) const { return IsSeat(seat) && slots[seat] ? &*slots[seat] : nullptr; }

bool Table::hasPlayerSeenCards(int lid) const {
  const Player* player = getMyPlayer(lid);
  return player != nullptr && player->seen;
}

bool Table::playerPacked(int lid) const {
  const Player* player = getMyPlayer(lid);
  return player != nullptr && player->packed;
}

int Table::countPlayers() const {
  return CountSeated(*this, [](const Player&) { return true; });
}

int Table::countActivePlayers() const {
  return CountSeated(*this, [](const Player& player) { return player.IsInHand(); });
}

int Table::CountDealtPlayers() const {
  return CountSeated(*this, [](const Player& player) { return !player.isSpectator; });
}

int Table::getAvailableSlot() const {
  // kNoSeat is -1, so a full table gives 0, the same answer as a free seat 0.
  return std::max(0, FindSeat(*this, [](const auto& slot) { return !slot; }));
}

bool Table::didLastPlayerSeenCards() const {
  const Player* player = PlayerAt(getLastPlayerPosition());
  return player != nullptr && player->seen;
}

// The seats form a ring: from seat 4 a step of +1 leads to 0, and from seat 0 a step of -1 leads
// to 4. The fifth step returns to the turn's own seat, so a player alone in the hand is found as
// his own neighbour.
int Table::WalkFromTurn(int step) const {
  // With nobody left in the hand the walk gives up, two seats past the turn.
  constexpr int kMostSeatsExamined = 12;
  int seat = playerTurn;
  for (int examined = 0; examined < kMostSeatsExamined; ++examined) {
    seat += step;
    if (seat >= kSeats) seat = 0;
    if (seat < 0) seat = kSeats - 1;
    if (slots[seat] && slots[seat]->IsInHand()) break;
  }
  return seat;
}

}  // namespace skarnel::tablegame
