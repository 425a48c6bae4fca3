/*
 * Ends a hand and shows side shows. onEndGame closes an open side show, explains the end, reveals
 * hands and pays the winner, all from the table that Dispatch has just stored. It then either
 * throws away an unfinished deal or starts callOnEndGame, which plays the payout in timed steps
 * and schedules the tidying. Side shows work through activeCircular: a request puts both seats in
 * it, and stopAllCircular empties it.
 */
#include <fmt/format.h>

#include "foundation/profile/settings.h"
#include "tablegame/common/room.h"
#include "tablegame/controller/network_handling.h"
#include "tablegame/dealer/dealer_entity.h"
#include "tablegame/records/chips.h"
#include "tablegame/seats/player_entity.h"
#include "tablegame/seats/player_opponent_entity.h"

namespace skarnel::tablegame {

void NetworkHandling::onEndGame() {
  dealer->showSystemMessage("Game ended");
  dealer->CloseSideShow();
  stopAllCircular();
  OwnSeat()->hideControls();
  ExplainEnd();

  // One entry for each server seat, so that a seat number is also its index. A vacant seat gets an
  // empty hand, and the winner stays kNoSeat if nobody is marked.
  EndGame endGame{.pot = table.pot};
  for (int pos = 0; pos < kSeats; ++pos) {
    const Player* player = table.PlayerAt(pos);
    endGame.players[pos] = {pos, player != nullptr ? player->cards : cards::Cards()};
    if (player != nullptr && player->isWinner) endGame.winner = pos;
  }
  // The payout animation takes its amount from the dealer, so the final pot must be there before
  // callOnEndGame starts.
  dealer->updateTablePotValue(endGame.pot);
  // The slots go by display seat but endGame.players by server seat; the occupant's pos links the
  // two.
  for (const std::optional<StartGame::Players>& occupant : seatMap.slots) {
    if (occupant) SettleSeat(endGame.players[occupant->pos], endGame);
  }
  if (table.isDealing) {
    AbandonDeal();
  } else {
    StartRoutine(callOnEndGame(SeatAt(endGame.winner)));
  }
  Track("//TP_05_a_End_Game");
}

// The first reason that fits is shown, so a full pot is named even if only one player remains. An
// end that fits none of them, such as a show between two, adds no message.
void NetworkHandling::ExplainEnd() {
  if (table.pot >= Settings::iTablePotLimit()) {
    OwnSeat()->showControlsMessage("POT REACHED");
  } else if (table.countPlayers() <= 1) {
    OwnSeat()->showControlsMessage("Alone in table");
  } else if (table.countActivePlayers() < 2) {
    OwnSeat()->showControlsMessage("Everyone has packed");
  }
}

void NetworkHandling::SettleSeat(const EndGamePlayer& player, const EndGame& endGame) {
  if (!player.cards.empty()) {
    // No opponent here means that the seat is the one shown in the own place.
    if (const Ref<PlayerOpponentEntity> opponent = OpponentAt(player.pos)) {
      opponent->showCards(player.cards);
    } else {
      OwnSeat()->setPlayerCards(player.cards);
      OwnSeat()->seeCards(player.cards);
    }
  }
  const Ref<SeatEntity> seat = SeatAt(player.pos);
  seat->stopTimer();
  // From here on only the winner is left. He was picked from a player in the table, so PlayerAt
  // finds him. With 4,000 chips and a pot of 900 he is shown 4,900.
  if (player.pos != endGame.winner) return;
  seat->showWinner();
  // This one event reports the chips as they were before the pot was paid.
  SetChips(player.pos, AddChips(table.PlayerAt(player.pos)->pot, endGame.pot));
}

// Clears the pot and the opponents' cards at once, without a payout. The loop starts at 1 because
// display seat 0 is the own one.
void NetworkHandling::AbandonDeal() {
  dealer->tablePotHide();
  dealer->ClearChips();
  for (int d = 1; d < kSeats; ++d) arrayPlayer[d]->hideCards();
}

// Takes about two seconds, and the tidying follows four seconds later. Without a winner the waits
// still run, but no pot is paid out.
Routine NetworkHandling::callOnEndGame(Ref<SeatEntity> winner) {
  co_await NextFrame();
  if (winner) dealer->winnerPotShow();
  co_await Seconds(0.5f);
  if (winner) dealer->winnerPotAnimation(winner);
  co_await Seconds(1);
  ShowPot(0);
  OwnSeat()->deactivateSeeButton();
  OwnSeat()->hideControls();
  co_await Seconds(0.5f);
  setTimeout(4, [this] { TidyTable(); });
}

void NetworkHandling::TidyTable() {
  // After a stall in the network the next hand may be under way already.
  if (table.isActive) return;
  dealer->reset();
  OwnSeat()->showControlsMessage("Waiting for the next round...");
  OwnSeat()->hideWinner();
  for (const Ref<SeatEntity>& seat : arrayPlayer) seat->hideCards();
}

void NetworkHandling::onPlayerShowRequestRequest() {
  // Without a valid turn there is nobody to ask.
  if (!IsSeat(table.playerTurn)) return;
  stopAllCircular();
  sideShowInProgress = true;
  // During a request the turn lies with the player who is asked; getNextPlayerPosition gives the
  // one who asked him.
  const std::string asked = MarkForSideShow(table.playerTurn);
  const std::string requester = MarkForSideShow(table.getNextPlayerPosition());
  // Only the player asked gets the popup with the buttons. Everyone else reads who asks whom.
  if (table.isMyTurn(localId)) {
    dealer->ShowSideShow();
  } else {
    OwnSeat()->showControlsMessage(fmt::format("Sideshow request from {} \n to {}.", requester, asked));
  }
}

// Gives the name on the seat.
std::string NetworkHandling::MarkForSideShow(int serverSeat) {
  const Ref<SeatEntity> seat = SeatAt(serverSeat);
  seat->playCircularAnimation();
  activeCircular.push_back(seat);
  return seat->playerNameLabel->Text();
}

void NetworkHandling::onPlayerShowRequestResponse(const std::vector<Player>& players) {
  // A refusal names nobody and an accepted side show names both players; any other count is
  // ignored.
  if (!players.empty() && players.size() != 2) return;
  dealer->CloseSideShow();
  if (players.empty()) {
    OwnSeat()->showControlsMessage("Side request rejected");
    return;
  }
  dealer->ShowVsScreenScript();
  for (const Player& player : players) {
    if (const Ref<SeatEntity> seat = SeatOf(player)) {
      seat->showActionLabel("Side show", player.isWinner ? "WON!" : "LOST!");
    }
    if (!player.isMe(localId)) continue;
    OwnSeat()->showControlsMessage(player.isWinner ? "You won side request" : "You lost side request");
  }
}

}  // namespace skarnel::tablegame
