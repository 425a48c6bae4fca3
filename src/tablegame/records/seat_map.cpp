/*
 * Keeps players by display seat and converts server seats to that order, turning all slots
 * whenever the local player gains or loses a seat.
 */
#include "tablegame/records/seat_map.h"

#include <algorithm>

namespace skarnel::tablegame {

int SeatMap::DisplaySeat(int serverSeat) const {
  if (!IsSeat(serverSeat)) return kNoSeat;
  // Adding kSeats keeps the remainder from going negative: with myPos 3, server seat 1 gives (1 -
  // 3 + 5) % 5 = 3.
  return HasOwnSeat() ? (serverSeat - myPos + kSeats) % kSeats : serverSeat;
}

StartGame::Players* SeatMap::At(int displaySeat) {
  return IsSeat(displaySeat) && slots[displaySeat] ? &*slots[displaySeat] : nullptr;
}

void SeatMap::Place(const StartGame::Players& player) {
  slots.at(DisplaySeat(player.pos)) = player;
  if (player.isMe && !HasOwnSeat()) TurnTo(player.pos);
}

void SeatMap::Remove(int serverSeat) {
  // Cleared before the turn, while the slot is still found by the old myPos.
  slots.at(DisplaySeat(serverSeat)).reset();
  if (serverSeat == myPos) TurnTo(kNoSeat);
}

std::vector<int> SeatMap::DealOrder(int dealerServerSeat) const {
  std::vector<int> order;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (slots[seat]) order.push_back(seat);
  }
  // If the dealer's seat is empty, find returns the end and the order stays as it is. Seats 0, 2,
  // 3 with the dealer at 2 become 2, 3, 0.
  std::ranges::rotate(order, std::ranges::find(order, DisplaySeat(dealerServerSeat)));
  return order;
}

void SeatMap::TurnTo(int ownServerSeat) {
  // Set first, because DisplaySeat below uses it.
  myPos = ownServerSeat;
  Slots turned;
  for (const auto& player : slots) {
    if (player) turned.at(DisplaySeat(player->pos)) = player;
  }
  SlotInitWith(std::move(turned));
}

}  // namespace skarnel::tablegame
