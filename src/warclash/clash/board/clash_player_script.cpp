/*
 * Runs one seat's display: the running score, the prize tag and the turn timer. The ring's
 * time-out comes back through the callback set in initTimer and ends in stopTimer, just as an
 * ordinary stop does.
 */
#include "warclash/clash/board/clash_player_script.h"

#include "foundation/util/util.h"
#include "screens/profile/avatar_display.h"
#include "warclash/clash/clash_support.h"

namespace skarnel::clash {
namespace {

constexpr int kAvatarSize = 90;
constexpr float kPrizeRise = 80;

}  // namespace

void ClashPlayerScript::SetAvatar(int number) { ShowFace(PlayerIcon, number, kAvatarSize); }

void ClashPlayerScript::UpdateScore(int delta) {
  iScore += delta;
  SetScore(ScoreText(iScore));
}

void ClashPlayerScript::SetPrise(int prize, bool isOwnSeat) {
  if (prize <= 0) return;
  // The zero-length tweens put the tag back at its start, so that a later prize grows and floats
  // from the origin again.
  Tween::Scale(lbl_Prize, 0, 0);
  Tween::Position(lbl_Prize, Vec2(0), 0);
  lbl_Prize->SetText("+" + Util::GetChipInString(prize));
  Tween::Scale(lbl_Prize, 1, 0.6f);
  Tween::Position(lbl_Prize, {0, isOwnSeat ? kPrizeRise : -kPrizeRise}, 0.6f).Eased(Ease::kInOut);
}

void ClashPlayerScript::HidePrise() { Tween::Scale(lbl_Prize, 0, 0.5f); }

void ClashPlayerScript::initTimer() {
  // Read once here, so isYou must be set before Awake runs.
  Timerbg->vibrates = isYou;
  Timerbg->onTimeOut = [this] { TimerOut(); };
  Timerbg->stopTimer();
}

void ClashPlayerScript::startTimer(float seconds) {
  Timerbg->startTimer(seconds);
  Util::SetIVibrateIndex(0);
  m_TimerTweenRotation->ResetToBeginning();
  m_TimerTweenRotation->PlayForward();
}

void ClashPlayerScript::stopTimer() {
  Timerbg->stopTimer();
  Util::SetIVibrateIndex(0);
}

}  // namespace skarnel::clash
