/*
 * Measures a turn with a chain of delayed calls, in which TimerUpdate adds a tenth of a second,
 * books the next tick and repaints the ring. When the time is up it books no more and calls
 * onTimeOut, or stopTimer if there is none.
 */
#include "widgets/turn_ring.h"

#include "foundation/util/util.h"
#include "widgets/layout.h"

namespace skarnel {
namespace {
constexpr const char* kTick = "TimerUpdate";
constexpr float kTickSeconds = 0.1f;
}  // namespace

void TurnRing::startTimer(float seconds) {
  fMaxTimerToChaal = seconds;
  fTimer = 0;
  timerActive = true;
  Timerbg->SetActive(true);
  Timerbg->SetFillAmount(0);
  if (vibrates) Util::SetIVibrateIndex(0);
  // A tick left from an earlier start would run as a second chain and double the pace.
  CancelCall(kTick);
  CallLater(kTick, 0, [this] { TimerUpdate(); });
}

void TurnRing::stopTimer() {
  CancelCall(kTick);
  timerActive = false;
  fTimer = fMaxTimerToChaal;
  Timerbg->SetActive(false);
  Timerbg->SetFillAmount(0);
}

void TurnRing::TimerUpdate() {
  fTimer += kTickSeconds;
  if (fTimer < fMaxTimerToChaal) {
    CallLater(kTick, kTickSeconds, [this] { TimerUpdate(); });
    if (vibrates) Util::Vibrate(fTimer, fMaxTimerToChaal);
  } else if (onTimeOut) {
    onTimeOut();
  } else {
    stopTimer();
  }
  const float fill = fTimer / fMaxTimerToChaal;
  Timerbg->SetFillAmount(fill);
  // At a fill of 0.25 this is (0.5, 1, 0), at 0.5 yellow, at 0.75 (1, 0.5, 0).
  Timerbg->SetColor({std::min(2 * fill, 1.0f), std::min(2 - 2 * fill, 1.0f), 0, 0.8f});
}

Ref<TurnRing> MakeTurnRing(Ref<Object> parent, float diameter, Vec2 at) {
  const Ref<Sprite> sprite = MakeSprite(parent, "Timerbg", "ring", at, Vec2(diameter));
  sprite->SetFill(Sprite::Fill::kRadial);
  sprite->SetActive(false);
  const Ref<TurnRing> ring = sprite->Owner()->Add<TurnRing>();
  ring->Timerbg = sprite;
  return ring;
}

}  // namespace skarnel
