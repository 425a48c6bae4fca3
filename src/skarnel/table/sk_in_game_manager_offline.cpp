// A game against three computer opponents. The tutorial is the same game with a fixed deal and explanations.

#include "engine/scene/world.h"
#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "foundation/util/util.h"
#include "skarnel/panels/sk_make_bid_screen.h"
#include "skarnel/panels/sk_show_score_board_screen.h"
#include "skarnel/points_text.h"
#include "skarnel/round_topics.h"
#include "skarnel/table/sk_in_game_manager.h"
#include "widgets/scene_names.h"

namespace skarnel {
namespace {

// Seconds between the starts of two cards. Bidding hangs on the last card's own routine, not on a
// fixed wait, so this can change without touching another delay.
constexpr float kDealGap = 0.06f;
// The tutorial ends after this trick, and the rest of the round is played as an ordinary game.
constexpr int kLastTutorialTrick = 7;
// The tutorial explains these tricks while their cards lie on the table,
constexpr std::array kTricksExplainedOnTheTable = {1, 5};
// and these once they are collected, since their messages tell the count that the collection raises.
constexpr std::array kTricksExplainedWhenCounted = {2, 3, kLastTutorialTrick};

}  // namespace

// The -1 in iNextDealerInedx makes StartNewRound choose the dealer by cards.
void SK_InGameManager::StartNewGame() {
  iDealerInedx = iNextDealerInedx = iPlayerInedx = -1;
  iTrickCount = iRoundCount = 0;
  for (const Ref<SK_Player>& seat : arrayPlayer) seat->ReSetAll();
  StartRoutine(StartNewRound());
}

Routine SK_InGameManager::StartNewRound() {
  m_BackButton->SetActive(false);
  UpdareDisplayRound();
  sk_MakeBitScreen->Hide();
  cardEngine->InitCards();
  if (!PlayerProfile::isTutorialMode()) cardEngine->listCards = Util::Shuffle(cardEngine->listCards);
  co_await Seconds(0.05f);

  ClearSeatsForRound();
  // Cards choose the dealer in the first round of a game, or in each one if the flag is set.
  // Otherwise the seat that led the last round deals this one.
  if (iNextDealerInedx == -1 || isFindDealerInEveryRound) {
    // Dealer card p lies in front of seat p, so the index of the first spade is also the dealer's
    // seat: a spade in third place makes seat 2 the dealer. The dealer cards must include a spade,
    // or at(0) throws.
    const auto spade = static_cast<int>(cards::OfSuit(cardEngine->listDealerCards, cards::kSpades).at(0));
    co_await SelectDealerByCards(spade);
  } else {
    iDealerInedx = iNextDealerInedx;
    arrayPlayer.at(iDealerInedx)->ShowDealer();
    co_await Seconds(0.6f);
  }
  // iRoundCount counts finished rounds, so the first round shows as 1.
  const int round = iRoundCount + 1;
  co_await SlideBanner(140, fmt::format("Round : {}", round), 0.5f);

  // The seat after the dealer gets the first card, bids and leads first, and deals next. DealCards
  // reads iPlayerInedx, so this comes before it.
  iNextDealerInedx = iPlayerInedx = NextSeat(iDealerInedx);
  // Returns while the cards are still in the air. The last card's routine goes on to OpenBidding.
  DealCards();
  PublishStanding(TopicsOfRound(round).started, Json::object());
  PlayerProfile::SetRoundCount(round);
}

void SK_InGameManager::DealCards() {
  m_OnTableDealerPos->SetActive(true);
  for (int k = 0; k < std::ssize(cardEngine->listCards); ++k) {
    // With four seats and iPlayerInedx at 3, cards 0, 1, 2, 3 go to seats 3, 0, 1, 2, and card 4
    // to seat 3 again.
    const Ref<SK_Player> seat = arrayPlayer[(iPlayerInedx + k) % cards::kSeats];
    StartRoutine(CardPlayAnimation(k, seat, static_cast<float>(k) * kDealGap, cardEngine->listCards[k]));
  }
}

// The computer seats that come before the player bid first.
Routine SK_InGameManager::OpenBidding() {
  FlipTheCrads();
  co_await Seconds(3);
  co_await Explain();
  // The loop stops at the player and leaves iBidPlayerInedx there, and GetPlayerFristChange
  // carries on from that place once the bid comes in.
  for (iBidPlayerInedx = 0; !NextBidder()->isMe(); ++iBidPlayerInedx) {
    NextBidder()->ShowHands();
    co_await Seconds(1);
  }
  co_await Seconds(0.4f);
  OpenBidScreen();
  // The bid screen is already open behind this message.
  co_await Explain(false);
}

Routine SK_InGameManager::GetPlayerFristChange(int iPlayerBit) {
  m_BackButton->SetActive(true);
  arrayPlayer.at(iPlayerInedx)->SetFristChaal();
  // Must be set before the loop below, whose first bidder is the player himself.
  LocalSeat()->iHandsBid = iPlayerBit;
  for (; iBidPlayerInedx < cards::kSeats; ++iBidPlayerInedx) {
    NextBidder()->ShowHands();
    co_await Seconds(1);
  }
  co_await Seconds(0.5f);
  co_await Explain();
  // The bidding leaves iPlayerInedx alone, so the seat after the dealer leads the first trick.
  GiveTurnTo(iPlayerInedx);
  PublishStanding(TopicsOfRound(iRoundCount + 1).bidComplete, {{"bid", std::to_string(iPlayerBit)}});
}

// An empty topic sends nothing, but the scores are still gathered, and gathering them saves the
// highest score to the profile.
void SK_InGameManager::PublishStanding(const std::string& topic, Json parameters) {
  parameters["score"] = PointsText(LocalSeat()->getCumulativeScore());
  parameters["hiscore"] = PointsText(getHighestScore());
  if (!topic.empty()) MessageBroker::Publish(topic, parameters);
}

// The highest total at the table, computer seats included. Although const, it writes that value to
// the profile.
float SK_InGameManager::getHighestScore() const {
  float highest = LocalSeat()->GetTotalPoints();
  for (const Ref<SK_Player>& seat : arrayPlayer) highest = std::max(highest, seat->GetTotalPoints());
  PlayerProfile::SetHighestScore(highest);
  return highest;
}

void SK_InGameManager::GiveTurnTo(int seat) {
  // PlayerChangesDone credits the next card to this seat, so it is set before the seat is asked to
  // play.
  iPlayerInedx = seat;
  arrayPlayer.at(seat)->SetPlayerChanges(TrickCards());
}

// A seat reports its chosen card here. Live, the card goes to the server. Offline, the turn passes
// on until each seat has a recorded play, and then the trick is judged.
void SK_InGameManager::PlayerChangesDone(const cards::Card& card) {
  if (PlayerProfile::isLiveMode()) {
    playTurn(card);
    return;
  }
  RecordPlay(arrayPlayer.at(iPlayerInedx), card);
  if (playerChaalInRound.size() < cards::kSeats) {
    SetPlayerChange();
  } else {
    StartRoutine(CheckTrickWinner());
  }
}

Routine SK_InGameManager::CheckTrickWinner() {
  co_await NextFrame();
  // Kept in a local, because ShowScoreBoardScreen sets the counter back to 0 before the last use
  // below.
  const int trick = ++iTrickCount;
  // TrickWinner gives a place in the order of play, not a seat. If seat 3 leads and the third card
  // wins, the place is 2 and the seat is 1.
  const Ref<SK_Player> winner = playerChaalInRound[cards::TrickWinner(TrickCards())].seat;
  const int winnerIndex = static_cast<int>(std::ranges::find(arrayPlayer, winner) - arrayPlayer.begin());
  HighlightWinningCard(winnerIndex);
  if (std::ranges::count(kTricksExplainedOnTheTable, trick) != 0) co_await Explain();
  // Read before AwardTrick starts the collection, so that the wait below can see the count rise.
  const int counted = winner->iCurrentHandCount;
  co_await AwardTrick(winnerIndex);
  if (PlayerProfile::isTutorialMode() && std::ranges::count(kTricksExplainedWhenCounted, trick) != 0) {
    const std::function<bool()> isCounted = [winner, counted] { return winner->iCurrentHandCount > counted; };
    co_await Until(isCounted);
    co_await Explain();
  }
  co_await Seconds(1.5f);

  // This is a second message for the trick, after the one about the count. With the mode switched
  // off, later calls of Explain pass straight through.
  if (trick == kLastTutorialTrick && PlayerProfile::isTutorialMode()) {
    co_await Explain();
    PlayerProfile::SetIsTutorialMode(false);
    UpdateAdBanners();
  }
  if (trick >= cards::kTricksPerRound) {
    ShowScoreBoardScreen();
  } else {
    ReSetRound(winner);
  }
  // A hand in these totals is one trick, so they grow after each trick and not once a round.
  PlayerProfile::SetTotalHands(PlayerProfile::totalHands() + 1);
  if (winner->isMe()) PlayerProfile::SetTotalHandsWin(PlayerProfile::totalHandsWin() + 1);
}

// The order matters: the plays are cleared so that the leader sees an empty trick, and the winner
// is marked after the seats are reset, since StartNextRound takes the first marked seat.
void SK_InGameManager::ReSetRound(Ref<SK_Player> winnerPlayer) {
  playerChaalInRound.clear();
  for (const Ref<SK_Player>& seat : arrayPlayer) seat->ReSetTrick();
  winnerPlayer->SetFristChaal();
  StartNextRound();
}

void SK_InGameManager::StartNextRound() {
  // One seat must be marked. Without one the index equals the number of seats, and at() in
  // GiveTurnTo throws.
  const auto leader = std::ranges::find_if(arrayPlayer, [](const Ref<SK_Player>& seat) { return seat->isFristChaal; });
  GiveTurnTo(static_cast<int>(leader - arrayPlayer.begin()));
}

void SK_InGameManager::ShowScoreBoardScreen() {
  playerChaalInRound.clear();
  iTrickCount = 0;
  // Raised before the board opens, so that after the first round the board is given 1.
  ++iRoundCount;
  for (const Ref<SK_Player>& seat : arrayPlayer) seat->CalculateRoundPoint();
  OpenScoreBoard(std::nullopt, iRoundCount, cards::kRoundsPerGame);
}

// Receives the score board's button. In a live game the next round comes from the server, so the
// choice matters only for leaving. Offline, a value other than next round or lobby starts a new
// game with cleared scores.
void SK_InGameManager::StartNewRound(int iButtonAction) {
  if (PlayerProfile::isLiveMode()) {
    m_WaitingAnimation->SetActive(true);
    if (iButtonAction == SK_ShowScoreBoardScreen::kLobby) LeaveGame();
    return;
  }
  switch (iButtonAction) {
    case SK_ShowScoreBoardScreen::kNextRound: StartRoutine(StartNewRound()); break;
    case SK_ShowScoreBoardScreen::kLobby: LoadScene(scenes::kSkarnelMain); break;
    default: StartNewGame();
  }
}

}  // namespace skarnel
