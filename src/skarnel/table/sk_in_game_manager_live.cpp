// A live round. The server decides everything; this shows it, and sends the player's bid and cards.

#include <fmt/format.h>

#include "foundation/connection/connector.h"
#include "skarnel/panels/sk_make_bid_screen.h"
#include "skarnel/table/sk_in_game_manager.h"

namespace skarnel {
namespace {

constexpr float kDealGap = 0.035f;
// As the model's current player: this turn's card has been sent.
constexpr int kCardSent = -1;

}  // namespace

void SK_InGameManager::onDealerSelected(const Constant::Player& player,
                                        const std::optional<cards::Cards>& dealerCards) {
  // Throws for a player without a seat, before anything on the table is cleared.
  const int dealer = RequirePosition(player);
  ClearSeatsForRound();
  // A list that is present but empty still counts as dealer cards here and hides the animation.
  m_WaitingAnimation->SetActive(!dealerCards);
  stopTimers();
  RefreshSeatOf(player);
  if (iAmSpectator) return;
  model.round = table.round;
  findDealer(dealer, dealerCards.value_or(cards::Cards()));
}

// Cards choose the dealer in the first round alone. Later rounds move the mark from the dealer the
// model knows to the seat before.
void SK_InGameManager::findDealer(int dealer, const cards::Cards& dealerCards) {
  if (model.round == 1) {
    StartRoutine(selectFirstRoundDealer(dealer, dealerCards));
    return;
  }
  model.dealer = PreviousSeat(model.dealer);
  showDealerIcon();
}

Routine SK_InGameManager::selectFirstRoundDealer(int dealer, cards::Cards dealerCards) {
  // A list of another length is ignored, and the dealer cards already in the engine are laid
  // instead.
  if (dealerCards.size() == cards::kSeats) {
    dealerCards = table.adjustCallbetsPositioning(std::move(dealerCards));
    // Puts the card of position 1 at index 3 and the other way round, which is where Mirrored
    // looks for them: for dealer 1 the card at index 3 is emphasised.
    std::swap(dealerCards[1], dealerCards[3]);
    cardEngine->SetDealerCards(std::move(dealerCards));
  }
  co_await SelectDealerByCards(dealer);
}

void SK_InGameManager::onRoundStart(const cards::Cards& hand) {
  m_WaitingAnimation->SetActive(false);
  stopTimers();
  // A round that is announced twice is dealt once.
  m_roundStart.Stop();
  m_roundStart = StartRoutine(startRound(hand));
  // The round and the dealer are carried over; fields not named here fall back to their defaults.
  // The right side is built in full before the assignment, so it still reads the old values.
  model = {.round = model.round, .dealer = model.dealer, .currentPlayerTurn = PreviousSeat(model.dealer)};
  bidValues.clear();
}

Routine SK_InGameManager::startRound(cards::Cards hand) {
  ClearSeatsForRound();
  co_await SlideBanner(140, fmt::format("Round : {}", model.round), 0.5f);
  // A spectator has no hand to deal, and a short hand would run out in DealLiveCards.
  if (!iAmSpectator && hand.size() >= cards::kTricksPerRound) DealLiveCards(hand);
  ShowRoundCaption(fmt::format("Round {}", model.round));
  co_await Seconds(2);
  // With the bid screen already open, the flip and a second opening are skipped.
  if (sk_MakeBitScreen->IsActive()) co_return;
  FlipTheCrads();
  co_await Seconds(3);
  CloseInGamePanels();
  OpenBidScreen();
}

// The others get cards of our own deck, which stay face down until the server says what they are.
void SK_InGameManager::DealLiveCards(const cards::Cards& hand) {
  // CardPlayAnimation appends to each seat's list, so cards left from the last round would mix
  // with the new ones.
  for (const Ref<SK_Player>& seat : arrayPlayer) seat->cardDeckManagerScript->DiscardCards();
  iNextDealerInedx = iPlayerInedx = NextSeat(iDealerInedx);
  m_OnTableDealerPos->SetActive(true);
  for (int n = 0; n < std::ssize(cardEngine->listCards); ++n) {
    const Ref<SK_Player> seat = arrayPlayer[(iPlayerInedx + n) % cards::kSeats];
    // The player gets one card in each lap of the table, so n / kSeats counts his cards. If he
    // sits third, n is 2, 6, 10 and he gets hand cards 0, 1, 2.
    const cards::Card& card = seat->isMe() ? hand.at(n / cards::kSeats) : cardEngine->listCards[n];
    StartRoutine(CardPlayAnimation(n, seat, static_cast<float>(n) * kDealGap, card));
  }
}

// The bid is only stored. onTurnStart shows the stored bids together, and a repeated bid for the
// same position overwrites the earlier one.
Routine SK_InGameManager::onCallValue(Constant::Player player, int pos, int callValue) {
  m_WaitingAnimation->SetActive(false);
  co_await NextFrame();
  RefreshSeatOf(player);
  bidValues[pos] = callValue;
}

Routine SK_InGameManager::onTurnStart(Constant::Player player, int pos, std::string currentType) {
  RefreshSeatOf(player);
  FollowTableDealer();
  sk_MakeBitScreen->Hide();
  // Taking the bids out of the member shows them once. The first turn after the bidding waits two
  // seconds for them; later turns find the map empty and wait zero.
  const std::map<int, int> bids = std::exchange(bidValues, {});
  for (const auto& [bidder, bid] : bids) arrayPlayer.at(bidder)->ShowHandsForLive(bid);
  co_await Seconds(bids.empty() ? 0 : 2);

  stopTimers();
  model.currentPlayerTurn = pos;
  model.currentType = currentType;
  if (player.isMe(localId)) {
    startTurn();
  } else {
    arrayPlayer.at(pos)->cardDeckManagerScript->startTimer();
  }
}

void SK_InGameManager::startTurn() { LocalSeat()->SetPlayerHighlight(TrickCards()); }

void SK_InGameManager::playTurn(const cards::Card& card) {
  RecordPlay(LocalSeat(), card);
  FollowTableDealer();
  // The first card of a turn swaps the seat for kCardSent and is sent. A second one finds
  // kCardSent and stops here, until the next turn message sets a seat again.
  if (std::exchange(model.currentPlayerTurn, kCardSent) == kCardSent) return;
  Connector::Instance()->SendCommand(Constant::IN_GAME_COMMANDS::PLAY_TURN, {}, {{"card", cards::ToText(card)}});
}

void SK_InGameManager::onTurnEnded(const Constant::Player& player, const cards::Card& card) {
  // endTurn takes the seat from this field, so it must be set first. It also replaces the
  // kCardSent that playTurn left.
  model.currentPlayerTurn = RequirePosition(player);
  RefreshSeatOf(player);
  FollowTableDealer();
  endTurn(card);
  stopTimers();
}

void SK_InGameManager::endTurn(const cards::Card& selecteCard) {
  const Ref<SK_Player> seat = arrayPlayer.at(model.currentPlayerTurn);
  model.currentType = selecteCard.type;
  if (!seat->isMe()) {
    seat->cardDeckManagerScript->PlayOpponentChaalForLive(model.currentPlayerTurn, selecteCard);
  } else if (iAmSpectator) {
    return;
  } else {
    seat->cardDeckManagerScript->PlayPlayerChaalForLive(selecteCard);
    seat->turnWarningHide();
    --model.counter;
  }
  // The player's own card was already recorded by playTurn. Recording it again puts the server's
  // card in the same place and does not lengthen the trick.
  RecordPlay(seat, selecteCard);
}

// The plays stay recorded through AwardTrick and are dropped afterwards, so that the next trick
// starts empty.
Routine SK_InGameManager::onHandFinished(int winner) {
  FollowTableDealer();
  ++model.turn;
  HighlightWinningCard(winner);
  co_await AwardTrick(winner);
  playerChaalInRound.clear();
}

void SK_InGameManager::endMatch(const Constant::Results& roundResults) {
  // Drawn before the counter moves on, so the board names the round that has just ended.
  drawResults(roundResults);
  ++model.round;
}

void SK_InGameManager::drawResults(const Constant::Results& roundResults) {
  OpenScoreBoard(table.adjustResultsPositioning(roundResults), model.round, table.roundsLimit);
}

}  // namespace skarnel
