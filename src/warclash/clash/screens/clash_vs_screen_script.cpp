/*
 * Presents the search for an opponent as routines on a panel that slides in and out. Activating
 * the object plays the slide-in, which ends by fading in the cancel button and starting the dots.
 * ShowScreenWithBluePlayer fills the blue half and cycles faces in the red one, until
 * UpdateSearchInfo puts the opponent there. CancelButtonOnTap slides both halves out and
 * deactivates the object, so that the next activation plays the sequence from the beginning.
 */
#include "warclash/clash/screens/clash_vs_screen_script.h"

#include "backend/catalogues/avatar_manager.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "foundation/util/util.h"
#include "screens/profile/avatar_display.h"

namespace skarnel::clash {
namespace {

constexpr float kInSeconds = 0.5f;
constexpr float kOutSeconds = 0.2f;
constexpr float kOffScreen = 500;
constexpr float kStepSeconds = 0.3f;
constexpr int kMostDotsLit = 5;

}  // namespace

void ClashVsSCreenScript::Start() {
  BindTap(CancelButton, this, [this] { CancelButtonOnTap(true); });
  m_avatarCount = static_cast<int>(AvatarManager::AllVisibleAvatars().size());
}

void ClashVsSCreenScript::OnEnable() {
  m_OverLay->SetActive(true);
  StartRoutine(PlayInAnimation());
}

void ClashVsSCreenScript::Show() {
  // An opponent may leave just as the match begins; the slide-out would then take the new search with it.
  if (m_closingForMatch.IsRunning()) SetActive(false);
  SetActive(true);
}

void ClashVsSCreenScript::ShowScreenWithBluePlayer(const std::string& name, int chips, int avatarIndex) {
  CancelButton->SetActive(true);
  ShowFace(BluePlayerIcon, avatarIndex, kAvatarSize);
  lbl_BlueName->SetText(name);
  lbl_BluePot->SetText(Util::GetChipInString(chips));
  m_SearchContainer->SetActive(true);
  m_RedPlayerContainer->SetActive(false);
  // Without the stop, a second call would leave two loops changing the same icon.
  m_faces.Stop();
  m_faces = StartRoutine(UpdateSearchPlayerIcon());
}

void ClashVsSCreenScript::UpdateSearchInfo(const std::string& name, int chips, int avatarIndex) {
  CancelButton->SetActive(false);
  ShowFace(RedPlayerIcon, avatarIndex, kAvatarSize);
  lbl_RedName->SetText(name);
  lbl_RedPot->SetText(Util::GetChipInString(chips));
  m_SearchContainer->SetActive(false);
  m_RedPlayerContainer->SetActive(true);
  PlaySound("ClashVersusSound");
}

void ClashVsSCreenScript::CancelButtonOnTap(bool isFromButton) {
  CancelButton->SetActive(false);
  m_dots.Stop();
  const RoutineHandle closing = StartRoutine(OutAnimation(isFromButton));
  // Only the slide-out that makes way for a match is remembered, for Show to cut short. The other
  // one leaves the room.
  if (!isFromButton) m_closingForMatch = closing;
}

void ClashVsSCreenScript::startSearch() {
  m_dots.Stop();
  m_dots = StartRoutine(UpdateTimeInterval(0));
}

Routine ClashVsSCreenScript::PlayInAnimation() {
  Tween::Alpha(CancelButton, 0, 0);
  CancelButton->SetActive(true);
  Reset();
  co_await NextFrame();
  co_await Seconds(0.2f);
  InAnimation();
  // As long as the slide itself, so the button starts to fade in once both halves have arrived.
  co_await Seconds(kInSeconds);
  Tween::Alpha(CancelButton, 1, 0.3f).Eased(Ease::kOut);
  startSearch();
}

// Tweens of zero length set the starting values that InAnimation then brings to rest: a new piece
// of the animation needs a line in both.
void ClashVsSCreenScript::Reset() {
  Tween::Scale(VsTextBg, 3, 0);
  Tween::Alpha(VsTextBg, 0, 0);
  Tween::Position(VsBlueBg, {-kOffScreen, 0}, 0);
  Tween::Position(VsRedBg, {kOffScreen, 0}, 0);
}

void ClashVsSCreenScript::InAnimation() {
  Tween::Scale(VsTextBg, 1, kInSeconds).Eased(Ease::kOut);
  Tween::Alpha(VsTextBg, 1, kInSeconds).Eased(Ease::kOut);
  Tween::Position(VsBlueBg, Vec2(0), kInSeconds).Eased(Ease::kOut).InRealTime();
  Tween::Position(VsRedBg, Vec2(0), kInSeconds).Eased(Ease::kOut).InRealTime();
}

Routine ClashVsSCreenScript::OutAnimation(bool leavesRoom) {
  co_await NextFrame();
  Tween::Position(VsBlueBg, {-kOffScreen, VsBlueBg->Position().y}, kOutSeconds).Eased(Ease::kOut).InRealTime();
  Tween::Position(VsRedBg, {kOffScreen, VsRedBg->Position().y}, kOutSeconds).Eased(Ease::kOut).InRealTime();
  Tween::Scale(VsTextBg, 0, kOutSeconds).Eased(Ease::kOut);
  Tween::Alpha(VsTextBg, 0, kOutSeconds).Eased(Ease::kOut);
  co_await Seconds(kOutSeconds);
  if (leavesRoom) room->LeaveRoom();
  SetActive(false);
}

// The count runs 0, 1, 2, 3, 4, 5 and back to 0, so a round takes six steps, or 1.8 seconds. The
// loop never ends by itself; it is stopped through m_dots.
Routine ClashVsSCreenScript::UpdateTimeInterval(int lit) {
  for (;; lit = lit < kMostDotsLit ? lit + 1 : 0) {
    for (int k = 0; k < std::ssize(arrDots); ++k) arrDots[k]->SetAlpha(k < lit ? 1 : 0.5f);
    co_await Seconds(kStepSeconds);
  }
}

Routine ClashVsSCreenScript::UpdateSearchPlayerIcon() {
  for (int iIndex = 0;; ++iIndex) {
    co_await Seconds(kStepSeconds);
    // With 3 avatars the index runs 0, 1, 2, and the 3 becomes 0 before it is used. With none, it
    // stays at 0.
    if (iIndex >= m_avatarCount) iIndex = 0;
    ShowFace(spr_SearchPlayerIcon, iIndex, kAvatarSize);
  }
}

}  // namespace skarnel::clash
