/*
 * Takes a hand from the first sight of the table through the deal and the boots to the turns.
 * initTable seats the players and rebuilds a hand that is already running. startNewGame clears the
 * table, seats everyone again and deals through the dealer, whose callback collects the boots.
 * Turn events then move the timer, the bets and the pot. The figures of the current turn live in
 * core.current, which is filled before the own controls are shown.
 */
#include "engine/ui/tween.h"
#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "foundation/profile/settings.h"
#include "tablegame/common/pieces.h"
#include "tablegame/controller/network_handling.h"
#include "tablegame/dealer/dealer_entity.h"
#include "tablegame/records/chips.h"
#include "tablegame/seats/player_entity.h"
#include "tablegame/seats/player_opponent_entity.h"

namespace skarnel::tablegame {

void NetworkHandling::initTable(const TableLimits& limits) {
  // These outlast the call: ExplainEnd later compares the pot with the limit stored here.
  Settings::SetITableBootValue(limits.boot);
  Settings::SetITableBlindLimit(limits.blindLimit);
  Settings::SetITableChallLimit(limits.chaalLimit);
  Settings::SetITablePotLimit(limits.potLimit);
  dealer->SetTableInfo(limits.boot, limits.blindLimit, limits.chaalLimit, limits.potLimit);

  const StartGame game = StartGame::From(table, localId);
  for (const StartGame::Players& player : game.players) placePlayer(player, false);
  // Comes after the players are placed, because the seat map must be filled before server seats
  // can be turned into display seats.
  if (table.isActive) ShowRunningHand(limits.boot);
  OwnSeat()->showControlsMessage("Waiting for the next round...");

  MessageBroker::Publish("//TP_02_c_Connected", {{"playercount", std::to_string(game.players.size())},
                                                 {"playerId", PlayerProfile::PlayerId()},
                                                 {"roomId", Constant::HOME_ORX}});
}

void NetworkHandling::ShowRunningHand(int boot) {
  // Cleared first, because ShowPot below writes the pot into it.
  core = Core();
  int boots = 0;
  for (int pos = 0; pos < kSeats; ++pos) {
    const Player* player = table.PlayerAt(pos);
    if (player == nullptr || player->isSpectator) continue;
    if (player->IsInHand()) boots = AddChips(boots, boot);
    if (const Ref<PlayerOpponentEntity> opponent = OpponentAt(pos)) opponent->ShowInHand(player->GetStatus());
  }
  // During a deal the pot is counted from the boots instead of taken from the table: three players
  // in the hand at a boot of 150 give 450.
  const int amount = table.isDealing ? boots : table.pot;
  ShowPot(amount);
  MarkDealer(table.dealer);
  // Loose chips are laid out only for a hand past its deal, and not for an empty pot.
  if (amount >= 1 && !table.isDealing) StartRoutine(AddExtraChips(amount));
}

// Lays out a pot that was paid before the player came. The chips are put straight in their places
// without a flight, and the short waits keep the three stacks from appearing in one frame.
// SpawnInPot still holds the pot to its 200 chips.
Routine NetworkHandling::AddExtraChips(int value) {
  const auto spread = [this](int count, int chipValue) {
    for (int i = 0; i < count; ++i) {
      SpawnInPot(prf_Chip, m_OnTableChipPoint, Owner(), chipValue)->SetPosition(RandomPlaceInPot());
    }
  };
  const ChipStacks stacks = ChipStacks::For(value);
  spread(stacks.prize500, 500);
  co_await Seconds(0.1f);
  spread(stacks.prize100, 100);
  co_await Seconds(0.1f);
  spread(stacks.prize20, 20);
}

void NetworkHandling::reset() {
  dealer->reset();
  dealer->ClearChips();
  for (const Ref<SeatEntity>& seat : arrayPlayer) seat->reset(false);
  // The own seat is forgotten together with the slots, so the players have to be placed again
  // before seats are looked up.
  seatMap.myPos = kNoSeat;
  seatMap.SlotReInit();
}

void NetworkHandling::startNewGame() {
  dealer->showSystemMessage("Game is starting...");
  reset();
  // Must be false before the players are placed, or RedrawSeats would show their cards ahead of
  // the deal.
  seatMap.cardsDealEnded = false;
  const StartGame game = StartGame::From(table, localId);
  for (const StartGame::Players& player : game.players) placePlayer(player, false);
  // These are display seats, used directly as indices into arrayPlayer. The order needs the
  // players in the map.
  const std::vector<int> availablePlayers = seatMap.DealOrder(game.dealer);
  MarkDealer(game.dealer);
  // Must be fresh before showDeck. Both callbacks run at once, so CollectBoots reads core.boot
  // before this method returns and before the first card flies.
  core = Core();

  dealer->showDeck([this, availablePlayers] {
    dealer->dealCards(availablePlayers, [this, availablePlayers] { CollectBoots(availablePlayers); });
  });
  OwnSeat()->showControlsMessage("Dealing cards...");
}

void NetworkHandling::CollectBoots(const std::vector<int>& availablePlayers) {
  seatMap.cardsDealEnded = true;
  for (const int d : availablePlayers) arrayPlayer[d]->placeBet(core.boot);
  // Four players at a boot of 150 make 600, shown 1.6 seconds after their bets are placed.
  const int boots = core.boot * static_cast<int>(availablePlayers.size());
  setTimeout(1.6f, [this, boots] {
    // Everyone else may have left by now.
    if (table.isActive) ShowPot(boots);
  });
  if (table.didPlayerJoined(localId)) OwnSeat()->activateSeeButton();
}

// Keeps the controller's pot and the dealer's in step. It also makes a hidden pot visible again,
// which updateTablePotValue alone does not.
void NetworkHandling::ShowPot(int pot) {
  core.current.pot = pot;
  dealer->updateTablePot(pot);
}

void NetworkHandling::onStateUpdate(const Player& pl) {
  const int pos = table.getPlayerPosition(pl);
  StartGame::Players* occupant = seatMap.At(seatMap.DisplaySeat(pos));
  // Without an occupied slot there is no status to keep.
  if (occupant == nullptr) return;
  occupant->status = pl.GetStatus();

  if (!pl.isMe(localId)) {
    if (const Ref<PlayerOpponentEntity> opponent = OpponentAt(pos)) opponent->setState(occupant->status);
  } else if (pl.packed) {
    OwnSeat()->pack();
    dealer->showSystemMessage("Player packed");
  } else {
    OwnSeat()->UpdateLableValue();
  }
}

void NetworkHandling::onSeeCards(const Player& player) {
  // Other players' looks at their cards are of no concern here, nor is an event for a player
  // without a seat.
  if (!player.isMe(localId) || !SeatOf(player)) return;
  Core::Current snapshot{
      .stake = table.stake, .bet = table.bet, .blind = table.blind, .lastPlayerSeen = table.didLastPlayerSeenCards()};
  OwnSeat()->setPlayerCards(player.cards);
  OwnSeat()->seeCards(player.cards, &snapshot);
  // With a blind on the table, a stake of 300 makes the bet 600 now that the cards are seen.
  if (table.blind > 0) core.current.bet = Doubled(table.stake);
}

void NetworkHandling::onPlayTurn() {
  OwnSeat()->hideControlsMessage();
  stopAllCircular();
  if (const Ref<SeatEntity> seat = SeatAt(table.playerTurn)) seat->startTimer();
  // The timer runs for whoever has the turn, but the figures and controls below are for the local
  // player alone.
  if (!table.isMyTurn(localId)) return;
  core.current.bet = table.bet;
  core.current.stake = table.stake;
  core.current.lastPlayerSeen = table.didLastPlayerSeenCards();
  // Those who packed are out: a show is for the last two in the hand, however many were dealt.
  core.current.activePlayers = table.countActivePlayers();
  OwnSeat()->showControls();
}

void NetworkHandling::stopAllCircular() {
  // The list is emptied before the first animation stops, so calling this again finds nothing to
  // do.
  for (const Ref<SeatEntity>& seat : std::exchange(activeCircular, {})) seat->stopCircularAnimation();
}

void NetworkHandling::onEndTurn(const Player& plr) {
  stopAllCircular();
  const Ref<SeatEntity> seat = SeatOf(plr);
  if (!seat) return;
  seat->stopTimer();
  // Without a bet nothing went into the pot, so neither a chip nor a new figure is shown.
  if (table.bet <= 0) return;
  // The local player's chip flew when he tapped.
  if (!plr.isMe(localId)) seat->placeBet(table.bet);
  ShowPot(table.pot);
}

}  // namespace skarnel::tablegame
