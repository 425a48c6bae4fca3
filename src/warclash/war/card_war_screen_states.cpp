/*
 * Brings the board into the state that the server's table is in. EnterState picks the method for
 * table.state, and each of these sets the cards, the timer, the status text and the betting
 * buttons, then records in tableState what was shown. The next one compares tableState with the
 * states before its own, to make up for steps that a late player missed. This needs the values of
 * WarState to rise in the order of a match. initMatch starts the cycle again by clearing what the
 * last match left behind.
 */
#include "engine/ui/touch_area.h"
#include "foundation/broker/message_broker.h"
#include "foundation/connection/constant.h"
#include "foundation/profile/player_profile.h"
#include "foundation/profile/settings.h"
#include "warclash/war/card_war_screen.h"

namespace skarnel::war {
namespace {

// A countdown ends this many seconds before the server's, so that no bet is still on its way then.
constexpr int kCountdownMargin = 2;
constexpr float kUnfoldSeconds = 0.7f;
constexpr float kDimmedAlpha = 0.25f;
constexpr int kFirstChipDepth = 5;

}  // namespace

void CardWarScreen::EnterState() {
  switch (table.state) {
    case State::kNewMatch:
      waitingForNewMatch = false;
      WaitModalHide();
      return initMatch();
    // The server counts in milliseconds: 15000 becomes 15, and startBetting runs the timer for 13
    // seconds.
    case State::kBetting: return startBetting(table.next / 1000);
    case State::kBettingClosed: return bettingClosed();
    case State::kDealing: return dealingCards();
    case State::kAwaitingReveal: return waitToRevealCards();
    case State::kMatchOver:
      // A player who sits out gets no results, since no bet of theirs was in this match. The
      // routine is given its own copy of the table.
      if (!waitingForNewMatch) StartRoutine(endMatch(table));
      return;
    default: return;
  }
}

void CardWarScreen::initMatch() {
  for (const auto& column : {RedLeftTable, RedRightTable, BlackLeftTable, BlackRightTable}) ResetCardColorPos(column);
  Settings::SetChipBaseDeapth(kFirstChipDepth);
  SetBettingActive(false);
  // Empties the list and destroys what was in it. Chips that the prizes have already cleared are
  // empty entries by now.
  for (const Ref<Object>& chip : std::exchange(activeChips, {})) {
    if (chip) chip->Destroy();
  }
  iPlayerBetAmount = 0;

  WarBaseScript& board = *baseScript;
  board.myRedPot(false, "");
  board.myBlackPot(false, "");
  board.myHandPot(false, "");
  board.redPot(false, "");
  board.blackPot(false, "");
  board.handPot(false, "");
  board.status(true, "Initiating");
  board.redResultHide();
  board.blackResultHide();
  board.redLeaderHide();
  board.blackLeaderHide();
  board.redCardInit();
  board.blackCardInit();
  board.vsShow();
  // Has to go back to kNewMatch: Update closes the versus screen opened above as soon as
  // tableState is past it, and the later states would take their catching up as done.
  tableState = State::kNewMatch;
}

void CardWarScreen::startBetting(int n) {
  MessageBroker::Publish(
      Messages::Bet_02_c_Connected,
      {{"playercount", table.slots.size()}, {"playerId", PlayerProfile::PlayerId()}, {"roomId", Constant::HOME_BET}});
  // Before the opening bet, which would otherwise go to the side of the match before.
  baseScript->ForcefullyCloseVsScreen();
  SetBettingActive(true);
  baseScript->queenShow();
  baseScript->kingShow();
  baseScript->redCardFlip(kUnfoldSeconds);
  baseScript->blackCardFlip(kUnfoldSeconds);
  baseScript->startTimerInterval(n - kCountdownMargin);
  baseScript->status(true, "Betting...");
  baseScript->betNow();
  tableState = State::kBetting;
}

void CardWarScreen::bettingClosed() {
  // startBetting was not shown, so the cards are turned at once instead of over 0.7 seconds.
  if (tableState <= State::kNewMatch) {
    baseScript->redCardFlip(0);
    baseScript->blackCardFlip(0);
  }
  SetBettingActive(false);
  baseScript->status(true, "Waiting...");
  baseScript->betClosed();
  tableState = State::kBettingClosed;
}

void CardWarScreen::dealingCards() {
  if (tableState <= State::kBetting) {
    baseScript->redCardFlip(0);
    baseScript->blackCardFlip(0);
  }
  baseScript->status(true, "Waiting...");
  SetBettingActive(false);
  baseScript->timerHide();
  baseScript->queenHide();
  baseScript->kingHide();
  baseScript->animateCard();
  baseScript->red2CardShow(table.redCards);
  baseScript->black2CardShow(table.blackCards);
  for (const char* side : {Prop::kRed, Prop::kBlack}) {
    const Player* const leader = table.getLeader(side);
    // A side may have no leader, or one without a seat here; then nothing is marked.
    if (const Ref<SlotScript> slot = leader != nullptr ? SlotOf(*leader) : nullptr) slot->showLeader(slot->pos);
  }
  tableState = State::kDealing;
}

void CardWarScreen::waitToRevealCards() {
  // dealingCards was not shown, so the first two cards of each hand are still missing.
  if (tableState <= State::kBettingClosed) {
    baseScript->red2CardShow(table.redCards);
    baseScript->black2CardShow(table.blackCards);
  }
  SetBettingActive(false);
  baseScript->status(true, "Waiting for reveal...");
  baseScript->startTimerInterval(table.next / 1000 - kCountdownMargin);
  const Player* const me = table.getPlayer(localId);
  // Compares addresses, so getPlayer and getLeader must both point into this table. Without the
  // null test, a player who is not at the table would equal a side without a leader.
  if (me != nullptr && (me == table.getLeader(Prop::kRed) || me == table.getLeader(Prop::kBlack)))
    baseScript->showdown();
  tableState = State::kAwaitingReveal;
}

void CardWarScreen::ResetCardColorPos(Ref<Object> column) {
  for (const Ref<Object>& child : column->Children()) {
    // Children that are not seats are passed over.
    if (const Ref<SlotScript> slot = child->Get<SlotScript>()) slot->Reset();
  }
}

// Changes the flag together with the buttons. Setting isBettingActive alone would leave them
// looking and reacting as before.
void CardWarScreen::SetBettingActive(bool active) {
  isBettingActive = active;
  SetBettingButtonStatus();
}

void CardWarScreen::SetBettingButtonStatus() {
  for (const Ref<Object>& chip : {baseScript->bet20, baseScript->bet100, baseScript->bet500}) {
    chip->SetAlpha(isBettingActive ? 1 : kDimmedAlpha);
    chip->Get<TouchArea>()->SetEnabled(isBettingActive);
  }
}

void CardWarScreen::WaitModalShow() {
  // init hides the board, and a player who waits should still see it behind the modal.
  baseScript->SetBoardShown(true);
  m_WaitModal->SetActive(true);
}

}  // namespace skarnel::war
