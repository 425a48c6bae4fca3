/*
 * Plays the side-show intro as a chain of timed routines: the banners slide in, two seats lend
 * their avatars, and everything leaves again. Showing the object starts the chain, and the chain
 * ends by hiding the object. Each borrowed avatar is noted in m_loans with its old parent, so that
 * it gets home whether the intro runs to its end or is cut short.
 */
#include "tablegame/dealer/vs_screen_script.h"

#include "engine/ui/tween.h"
#include "tablegame/controller/network_handling.h"
#include "tablegame/seats/seat_entity.h"

namespace skarnel::tablegame {
namespace {

constexpr float kOffStage = 500;
constexpr Vec2 kAvatarPlace{0, 7};

}  // namespace

void VsScreenScript::OnEnable() {
  m_OverLay->SetActive(true);
  StartRoutine(PlayInAnimation());
}

// Cut short, it must not keep an avatar.
void VsScreenScript::OnDisable() {
  // The list is emptied first, so no loan is carried into the next showing. Loans that
  // PlayerAnimation has already returned are still listed, and GiveBack passes them over.
  for (const Loan& loan : std::exchange(m_loans, {})) GiveBack(loan);
}

Routine VsScreenScript::PlayInAnimation() {
  co_await NextFrame();
  Reset();
  co_await NextFrame();
  InAnimation();
  UpdatePlayer();
  // The avatars are borrowed 0.5 seconds into this wait and go home 2 seconds later, just as the
  // banners leave.
  co_await Seconds(2.5f);
  OutAnimation();
  co_await Seconds(3.5f);
  SetActive(false);
}

void VsScreenScript::Reset() {
  Tween::Scale(VsTextBg, 3, 0);
  Tween::Alpha(VsTextBg, 0, 0);
  MoveBanners(kOffStage, 0);
}

void VsScreenScript::InAnimation() {
  Tween::Scale(VsTextBg, 1, fTime).Eased(Ease::kOut);
  Tween::Alpha(VsTextBg, 1, fTime).Eased(Ease::kOut);
  MoveBanners(0, fTime);
}

void VsScreenScript::OutAnimation() {
  Tween::Scale(VsTextBg, 0, fTime).Eased(Ease::kOut);
  Tween::Alpha(VsTextBg, 0, fTime).Eased(Ease::kOut);
  MoveBanners(kOffStage, fTime);
}

void VsScreenScript::MoveBanners(float distance, float seconds) {
  Tween::Position(VsBlueBg, {-distance, 0}, seconds).Eased(Ease::kOut);
  Tween::Position(VsRedBg, {distance, 0}, seconds).Eased(Ease::kOut);
}

void VsScreenScript::UpdatePlayer() {
  Tween::Alpha(VsBlueParentBg, 0, 0);
  Tween::Alpha(VsRedParentBg, 0, 0);
  const Table& table = NetworkHandling::Instance()->table;
  const int asker = table.getNextPlayerPosition();
  InviteSeat(table.playerTurn, VsRedParent);
  // An avatar can have only one parent, so a seat that fills both roles is invited once, on the
  // red side.
  if (asker != table.playerTurn) InviteSeat(asker, VsBlueParent);
}

void VsScreenScript::InviteSeat(int serverSeat, Ref<Object> parent) {
  const Ref<SeatEntity> seat = NetworkHandling::Instance()->SeatAt(serverSeat);
  if (seat) StartRoutine(PlayerAnimation(seat->PlayerIcon, parent));
}

Routine VsScreenScript::PlayerAnimation(Ref<Object> PlayerObj, Ref<Object> parent) {
  co_await Seconds(0.5f);
  Tween::Alpha(VsBlueParentBg, 1, fTime);
  Tween::Alpha(VsRedParentBg, 1, fTime);
  PlaySound(VsSoundEffect);
  // The home must be read before MoveUnder changes the parent.
  const Loan loan{PlayerObj, PlayerObj->Parent()};
  m_loans.push_back(loan);
  PlayerObj->MoveUnder(parent);
  Tween::Position(PlayerObj, kAvatarPlace, fTime);
  co_await Seconds(2);
  m_OverLay->SetActive(false);
  GiveBack(loan);
}

void VsScreenScript::GiveBack(const Loan& loan) {
  if (!loan.avatar || !loan.home || loan.avatar->Parent() == loan.home) return;
  loan.avatar->MoveUnder(loan.home);
  Tween::Position(loan.avatar, Vec2(0), fTime);
}

}  // namespace skarnel::tablegame
