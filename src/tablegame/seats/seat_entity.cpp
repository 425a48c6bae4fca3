/*
 * Holds the display that the seats share: occupant, status, dimming, turn ring, and the winner's
 * crown and amount. Subclasses call in to show something, and this code calls back through the
 * virtual stopTimer, hideCards and DisableObjects, so their additions take part in reset and
 * MarkPacked. Both set packed before they call DisableObjects, because an override may decide by
 * it. The status is kept in strCardStatus and strChipValues, and a change to either appears only
 * once UpdatePlayerStatus has run.
 */
#include "tablegame/seats/seat_entity.h"

#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "foundation/util/util.h"
#include "screens/profile/avatar_display.h"
#include "tablegame/common/pieces.h"
#include "tablegame/controller/network_handling.h"

namespace skarnel::tablegame {
namespace {

constexpr Color kWhite;
constexpr Color kGrey{0.5f, 0.5f, 0.5f};
constexpr Color kStatusInk = Color::Hex(0x6E1616);
constexpr Color kPackedInk = Color::Hex(0x000000);
constexpr Color kChipsInk = Color::Hex(0xD58E1E);

// Crown schedules the stop under this name and stopCircularAnimation cancels it by the same name,
// so the two must agree.
constexpr const char* kStopRing = "stopCircularAnimation";

}  // namespace

void SeatEntity::Start() { BindTap(SitHereButton, this, &SeatEntity::joinGame); }

void SeatEntity::reset(bool isInit) {
  // The exchange leaves the member list empty, so no old handle is carried into the next hand.
  // Stopping comes first, before the cards are emptied and hidden.
  for (const RoutineHandle& routine : std::exchange(m_cardRoutines, {})) routine.Stop();
  // These must be cleared before DisableObjects runs: with packed still true and seen false, the
  // local player's seat would ask the server for the cards of the finished hand.
  packed = seen = false;
  player->SetActive(false);
  lbl_SitHere->SetActive(isInit);
  for (const Ref<CardScript>& card : CardsArray) card->SetEmpty();
  hideCards();
  hideWinner();
  setDealer(false);
  lbl_PlayerCardStatus->SetColor(kStatusInk);
  m_PlayerStatusBg->SetColor(kWhite);
  // The virtual call gives a subclass its own clean-up when a turn is cut short. initTimer then
  // stops the ring in any case and sets its time to 0.
  if (turnRing->timerActive) stopTimer();
  initTimer();
  stopCircularAnimation();
  DisableObjects();
}

void SeatEntity::sitDown() {
  player->SetActive(true);
  setDealer(false);
  lbl_SitHere->SetActive(false);
}

void SeatEntity::setAvatar(int index) {
  // The size is put back afterwards, so the icon keeps its place in the layout whatever the new
  // sprite does to it.
  const Vec2 size = PlayerIcon->Size();
  ShowAvatarSprite(PlayerIcon, "UserIcon_" + std::to_string(index));
  PlayerIcon->SetSize(size);
  lbl_SitHere->SetActive(false);
}

void SeatEntity::setPlayerWalletPot(int chips) { lbl_PlayerChips->SetText(Util::GetChipInString(chips)); }

void SeatEntity::UpdatePlayerStatus() {
  // The line break is added only between two texts: "blind" and "200" make two lines, while "pack"
  // with no bet stays on one.
  const bool hasTwoLines = !strCardStatus.empty() && !strChipValues.empty();
  lbl_PlayerCardStatus->SetText(strCardStatus + (hasTwoLines ? "\n" : "") + strChipValues);
}

void SeatEntity::showActionLabel(const std::string& text1, const std::string& text2) {
  strCardStatus = text1 + " " + text2;
  UpdatePlayerStatus();
}

// The widget is greyed and stays active; EnableObjects undoes this by setting the colours again.
void SeatEntity::HideObject(Ref<Widget> widget) { widget->SetColor(kGrey); }

void SeatEntity::EnableObjects() {
  ShowObject(PlayerIcon, kWhite);
  ShowObject(m_BG, kWhite);
  ShowObject(playerNameLabel, kWhite);
  ShowObject(lbl_PlayerChips, kChipsInk);
}

void SeatEntity::DisableObjects() {
  HideObject(PlayerIcon);
  HideObject(m_BG);
  HideObject(playerNameLabel);
  HideObject(lbl_PlayerChips);
}

void SeatEntity::MarkPacked() {
  packed = true;
  lbl_PlayerCardStatus->SetColor(kPackedInk);
  m_PlayerStatusBg->SetColor(kGrey);
  stopTimer();
  DisableObjects();
}

void SeatEntity::ChaalChipAnimation(int value) {
  PlaySound(BetOnDeskSound);
  Tween::Position(SpawnInPot(prf_Chip, m_OnTableChipPoint, player, value), RandomPlaceInPot(), 0.5f);
}

void SeatEntity::initTimer() {
  turnRing->stopTimer();
  turnRing->fTimer = 0;
}

void SeatEntity::stopCircularAnimation() {
  // A stop still pending from Crown is dropped, or it could switch off a ring that was started
  // later.
  CancelCall(kStopRing);
  CircularAnimation->SetActive(false);
}

void SeatEntity::Crown(float ringSeconds) {
  stopTimer();
  crown->SetActive(true);
  // Only the ring ends after this delay. The crown stays until hideWinner, which reset calls.
  CallLater(kStopRing, ringSeconds, [this] { stopCircularAnimation(); });
}

void SeatEntity::PlayWinnerAmountAnim(int value) {
  constexpr Vec2 kRise{0, 90};
  const Ref<Object> amount = lbl_PlayWinnerAmountAnim;
  lbl_PlayWinnerAmountAnim->SetText("+ " + Util::GetChipInString(value));
  amount->SetActive(true);
  Tween::Scale(amount, 0, 0);
  Tween::Scale(amount, 1, 0.5f);
  Tween::Position(amount, Vec2(0), 0);
  Tween::Position(amount, kRise, 0.6f);
  PlaySound(CollectCoinsSound);
  // The callback holds its own reference to the label and does not use the seat. It moves the
  // label back to its origin and hides it, ready for the next win.
  NetworkHandling::Instance()->setTimeout(1, [amount] {
    Tween::Position(amount, Vec2(0), 0);
    amount->SetActive(false);
  });
}

}  // namespace skarnel::tablegame
