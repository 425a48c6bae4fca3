#pragma once

#include <array>
#include <optional>
#include <vector>

#include "tablegame/records/start_game.h"

namespace skarnel::tablegame {

// Who sits where on screen. Once the local player has a seat, the table is turned so that his is display seat 0.
struct SeatMap {
  using Slots = std::array<std::optional<StartGame::Players>, kSeats>;

  // By display seat.
  Slots slots;
  // The local player's seat on the server.
  int myPos = kNoSeat;
  bool cardsDealEnded = false;

  bool HasOwnSeat() const { return myPos >= 0; }
  // No seat stays no seat.
  int DisplaySeat(int serverSeat) const;
  // Null for an empty seat, and for no seat.
  StartGame::Players* At(int displaySeat);

  void SlotReInit() { slots = {}; }
  void SlotInitWith(Slots players) { slots = std::move(players); }
  // The local player's own record turns the table; taking it away turns the table back.
  void Place(const StartGame::Players& player);
  void Remove(int serverSeat);

  // The occupied display seats in ascending order, beginning with the dealer's if that is one of them.
  std::vector<int> DealOrder(int dealerServerSeat) const;

 private:
  void TurnTo(int ownServerSeat);
};

}  // namespace skarnel::tablegame
