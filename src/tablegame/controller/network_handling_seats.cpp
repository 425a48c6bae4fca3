/*
 * Links the server's seats with the places on the screen. The seat map keeps the occupants by
 * display seat, arrayPlayer holds the matching seat objects, and SeatAt leads from a server seat
 * to one of them. Arrivals and departures change the map first; RedrawSeats then brings each seat
 * into line with it. Chips take a shorter way through FollowChips and SetChips, which leave the
 * rest of the seat alone.
 */
#include "tablegame/controller/network_handling.h"
#include "tablegame/dealer/dealer_entity.h"
#include "tablegame/records/fields.h"
#include "tablegame/seats/player_entity.h"
#include "tablegame/seats/player_opponent_entity.h"

namespace skarnel::tablegame {

Ref<PlayerEntity> NetworkHandling::OwnSeat() const { return dealer->playerEntity; }

Ref<SeatEntity> NetworkHandling::SeatAt(int serverSeat) const {
  // The check comes first, so that kNoSeat gives an empty reference and never becomes an index.
  return IsSeat(serverSeat) ? arrayPlayer[seatMap.DisplaySeat(serverSeat)] : nullptr;
}

Ref<SeatEntity> NetworkHandling::SeatOf(const Player& player) const { return SeatAt(table.getPlayerPosition(player)); }

Ref<PlayerOpponentEntity> NetworkHandling::OpponentAt(int serverSeat) const {
  const Ref<SeatEntity> seat = SeatAt(serverSeat);
  // The opponent's script is looked up on the seat's own object, so a seat without one gives an
  // empty reference.
  return seat ? seat->Owner()->Get<PlayerOpponentEntity>() : nullptr;
}

void NetworkHandling::onPlayerReady(const ClientEvent& evt) {
  if (evt.room != Constant::ROOM_ORX) return;
  const protocol::Object tableState = evt.params.RequireObject("tableState");
  const StartGame game = StartGame::FromTableState(tableState, localId);
  const bool isActive = tableState.RequireBool("isActive");
  // The pot is required of the message only while a hand is running; otherwise it is not shown.
  const int pot = isActive ? RequireChips(tableState, "pot") : 0;

  for (const StartGame::Players& player : game.players) placePlayer(player, false);
  if (!isActive) return;
  ShowPot(pot);
  MarkDealer(game.dealer);
}

void NetworkHandling::onPlayerJoined(const Player& pl, int pos) {
  StartGame::Players player = StartGame::Players::From(pl, pos, localId);
  // A newcomer starts as blind, whatever status was read from the event.
  player.status = Status::kBlind;
  dealer->showSystemMessage(pl.name + "  has joined the table");
  placePlayer(player, true);
}

void NetworkHandling::placePlayer(const StartGame::Players& player, bool isShowPlayer) {
  // The map must know the player first: both the redraw and OpponentAt work from it.
  seatMap.Place(player);
  RedrawSeats(false);
  const Ref<PlayerOpponentEntity> opponent = OpponentAt(player.pos);
  if (opponent && isShowPlayer && !player.isSpectator) {
    opponent->ShowAllReadyPlayPlayer(player.status, player.cards, core.boot);
  }
}

void NetworkHandling::removePlayer(int pos, bool left) {
  if (seatMap.At(seatMap.DisplaySeat(pos)) == nullptr) return;
  dealer->showSystemMessage("Player left table");
  // Compared before Remove changes the map.
  if (pos == seatMap.myPos) OwnSeat()->hideControls();
  seatMap.Remove(pos);
  // Counted in the event's table, not in the seat map.
  if (table.countActivePlayers() <= 1) dealer->tablePotHide();
  RedrawSeats(!left);
}

void NetworkHandling::RedrawSeats(bool offerEmptySeats) {
  for (int d = 0; d < kSeats; ++d) {
    const Ref<SeatEntity> seat = arrayPlayer[d];
    const StartGame::Players* occupant = seatMap.At(d);
    if (occupant == nullptr) {
      seat->reset(offerEmptySeats);
      // Invitations appear on vacant seats only while the local player has a seat himself.
      if (seatMap.HasOwnSeat()) seat->showInvite();
    } else if (seat->Shows(occupant->pId)) {
      // He keeps his cards, his last bet and the dealer's mark while others come and go.
      seat->setPlayerWalletPot(occupant->pot);
    } else {
      // The place may still show someone else, so it is wiped before the new occupant is filled
      // in.
      seat->reset(false);
      seat->Fill(*occupant);
    }
    // Until the deal has ended, the redraw leaves the cards alone.
    if (!seatMap.cardsDealEnded) continue;
    if (occupant != nullptr) {
      dealer->showPlayerCards(d);
    } else {
      dealer->hidePlayerCards(d);
    }
  }
}

void NetworkHandling::MarkDealer(int serverSeat) {
  if (const Ref<SeatEntity> seat = SeatAt(serverSeat)) seat->setDealer(true);
}

// The chips are the server's, and every event says how many each player has.
void NetworkHandling::FollowChips() {
  for (const std::optional<StartGame::Players>& occupant : seatMap.slots) {
    // Matched by player id and not by seat, so chips cannot go to somebody else in the same place.
    // Players the table does not list keep their figure.
    const Player* reported = occupant ? table.getMyPlayer(occupant->pId) : nullptr;
    if (reported != nullptr && reported->pot != occupant->pot) SetChips(occupant->pos, reported->pot);
  }
}

// Expects an occupied seat; both callers start from an occupant in the slots. The slot and the
// label change together, since FollowChips compares the next event with the slot.
void NetworkHandling::SetChips(int serverSeat, int chips) {
  seatMap.At(seatMap.DisplaySeat(serverSeat))->pot = chips;
  SeatAt(serverSeat)->setPlayerWalletPot(chips);
}

}  // namespace skarnel::tablegame
