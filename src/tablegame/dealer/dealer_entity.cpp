/*
 * Runs the middle of the table: the flying cards, the pot and its payout, and the side-show popup
 * with its countdown. The controller starts each of these, and the deal and the payout then go on
 * as routines over many frames. They look again at seats and chips after waiting, since both may
 * have changed. The payout takes its amount from m_pot. A side show is open while bActionEnable is
 * set, and an answer, a timeout or the controller closes it.
 */
#include "tablegame/dealer/dealer_entity.h"

#include <fmt/format.h>

#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "foundation/util/util.h"
#include "tablegame/common/pieces.h"
#include "tablegame/common/room.h"
#include "tablegame/controller/network_handling.h"
#include "widgets/notch.h"

namespace skarnel::tablegame {
namespace {

constexpr const char* kTick = "UpdateTimer";
constexpr int kSecondsToAnswer = 10;

}  // namespace

void DealerEntity::Start() {
  ResizeTopBottomElement();
  m_ConnectingScreen->SetActive(true);
  BindTap(m_AcceptSideShowButton, this, &DealerEntity::acceptSideShow);
  BindTap(m_RejectSideShowButtn, this, &DealerEntity::rejectSideShow);
  BindTap(m_EmojiButton, this, &DealerEntity::EmojiButtonOnTap);
  BindTap(m_ChatButton, this, &DealerEntity::ChatButtonOnTap);
  BindTap(m_TipButton, this, &DealerEntity::TipButtonOnTap);
}

void DealerEntity::ResizeTopBottomElement() {
  if (!IsNotchedScreen()) return;
  // Only the vertical offset is replaced; the sideways one is kept.
  for (const Ref<Anchor>& top : {_TopLeft, _TopRight}) top->SetOffset({top->Offset().x, -70});
  _BottmHUD->SetOffset({_BottmHUD->Offset().x, 50});
}

void DealerEntity::showDeck(const Completion& callback) {
  if (callback) callback();
}

void DealerEntity::dealCards(const std::vector<int>& positions, const Completion& callback) {
  // Called before any card flies, so whatever hangs on it does not wait for the deal.
  if (callback) callback();
  // Without seats to deal to the deck stays hidden, as no last card would come to hide it.
  m_DealerCards->SetActive(!positions.empty());
  for (int pass = 0; pass < kHandSize; ++pass) {
    // Each pass gives all seats a card at the same moment. If fNextTurnCardDelay were 0.2, the
    // first pass would start after 0.1 seconds and the second after 0.3.
    const float delay = 0.1f + fNextTurnCardDelay * static_cast<float>(pass);
    for (const int position : positions) {
      if (IsSeat(position)) StartRoutine(CardPlayAnimation(pass, arrayPlayer[position], delay));
    }
  }
}

Routine DealerEntity::CardPlayAnimation(int index, Ref<SeatEntity> seat, float delay) {
  co_await Seconds(delay);
  // He may leave at any moment of the deal.
  if (seat->IsTaken()) seat->ShowPlayer();
  const Ref<Object> card = SpawnCard(prf_Card, seat->CardDeck, m_CardDeck);
  // It leaves the deck at the deck's size.
  card->SetScale(m_CardDeck->Scale() / seat->CardDeck->Scale());
  co_await Seconds(0.05f);
  // With the deck at scale 0.5 and the seat's at 1, the card starts at 0.5 and grows to full size
  // on its way.
  Tween::Scale(card, 1, fNextTurnCardDelay);
  TossCard(card, fNextTurnCardDelay);
  co_await Seconds(fNextTurnCardDelay);
  // The flying card vanishes on landing, and the seat's own card of that index takes its place.
  if (seat->IsTaken()) seat->CardVisiable(index);
  // The first card of the last pass to land hides the deck; the others merely repeat it.
  if (index == kHandSize - 1) m_DealerCards->SetActive(false);
}

void DealerEntity::updateTablePot(int iValue, const Completion& callback) {
  tablePotShow();
  updateTablePotValue(iValue);
  if (callback) callback();
}

void DealerEntity::updateTablePotValue(int iValue) {
  m_pot = iValue;
  tablePotValue->SetText(Util::GetChipInString(iValue));
}

void DealerEntity::tablePotShow() {
  tablePot->SetActive(true);
  m_TableInfo->SetActive(true);
}

void DealerEntity::tablePotHide() {
  tablePot->SetActive(false);
  HideTableInfo();
}

// Hides both pots but leaves the chips lying; ClearChips removes those.
void DealerEntity::reset() {
  winnerPotHide();
  tablePotHide();
}

void DealerEntity::SetTableInfo(int boot, int BlindLimit, int ChaalLimit, int PotLimit) {
  m_TableInfo->SetActive(true);
  lbl_TableBoot->SetText("Boot : " + Util::GetChipInString(boot));
  lbl_TableBlindLimit->SetText("Blind Limit : " + Util::GetChipInString(BlindLimit));
  lbl_TableChallLimit->SetText("Chaal Limit : " + Util::GetChipInString(ChaalLimit));
  lbl_TablePotLimit->SetText("Pot Limit : " + Util::GetChipInString(PotLimit));
  lbl_Round->SetText("Round : 0");
}

void DealerEntity::winnerPotAnimation(Ref<SeatEntity> winner) {
  tablePotHide();
  StartRoutine(CoinCollectAnimation(winner));
}

Routine DealerEntity::CoinCollectAnimation(Ref<SeatEntity> winner) {
  constexpr float kLongestFlight = 0.2f;
  constexpr float kAllFlights = 3;
  // Copied before the first wait, because the controller sets the pot to zero while this is still
  // running.
  const int amount = m_pot;
  const std::vector<Ref<Object>> chips = m_OnTableChipPoint->Children();
  // Up to 15 chips fly for 0.2 seconds each; 60 chips get 3 / 60 = 0.05. The lower bound of 1
  // keeps an empty pot from dividing by zero.
  const float flight = std::min(kLongestFlight, kAllFlights / std::max(1.0f, static_cast<float>(chips.size())));
  const bool isOwnSeat = winner == arrayPlayer.front();

  if (isOwnSeat) playerEntity->PlayInYouWinParticaleAnim();
  co_await Seconds(1.2f);
  for (const Ref<Object>& chip : chips) {
    // A chip may have been destroyed since the list was taken.
    if (!chip) continue;
    // Under the winner, position zero is his seat, and ClearChips no longer reaches the chip.
    chip->MoveUnder(winner);
    PlaySound(BetOnDeskSound);
    Tween::Position(chip, Vec2(0), flight);
    chip->DestroyAfter(flight + 0.1f);
    // The next chip sets off before this one lands: 15 chips leave 0.06 seconds apart, about 0.9
    // seconds in all.
    co_await Seconds(0.3f * flight);
  }
  if (isOwnSeat) {
    playerEntity->PlayOutYouWinParticaleAnim();
    co_await Seconds(0.4f);
  }
  co_await DestroyGameObject(winner, amount);
}

Routine DealerEntity::DestroyGameObject(Ref<SeatEntity> winner, int value) {
  co_await NextFrame();
  ClearChips();
  winner->PlayWinnerAmountAnim(value);
}

void DealerEntity::ClearChips() {
  for (const Ref<Object>& chip : m_OnTableChipPoint->Children()) chip->Destroy();
}

void DealerEntity::ShowSideShow() {
  m_SideShowPopup->SetActive(true);
  timer = kSecondsToAnswer;
  bActionEnable = true;
  ShowTimeLeft();
}

void DealerEntity::UpdateTimer() {
  --timer;
  ShowTimeLeft();
  // Ten ticks without an answer count as a refusal. The next tick is already scheduled by now, and
  // closing the side show cancels it.
  if (timer < 1) rejectSideShow();
}

void DealerEntity::ShowTimeLeft() {
  lbl_RemainingTimer->SetText(fmt::format("Remaining {} secs", timer));
  // Cancelled first, so that a side show opened again does not count down twice as fast.
  CancelCall(kTick);
  CallLater(kTick, 1, [this] { UpdateTimer(); });
}

void DealerEntity::AnswerSideShow(bool accepts) {
  // Drops a second tap and one that comes after the side show was closed, so at most one answer is
  // sent for each.
  if (!bActionEnable) return;
  CloseSideShow();
  NetworkHandling::Instance()->stopAllCircular();
  Send(Commands::ANSWER_SIDE_SHOW, {{"accept", accepts ? 1 : 0}});
}

// Sends nothing, so the controller can also call it when the hand ends or the server has answered.
void DealerEntity::CloseSideShow() {
  timer = 0;
  CancelCall(kTick);
  bActionEnable = false;
  NetworkHandling::Instance()->sideShowInProgress = false;
  m_SideShowPopup->SetActive(false);
}

void DealerEntity::ShowVsScreenScript() {
  // The last intro may still be waiting to switch itself off.
  vsScreenScript->SetActive(false);
  vsScreenScript->SetActive(true);
}

}  // namespace skarnel::tablegame
