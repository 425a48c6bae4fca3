#pragma once

#include <functional>

#include "engine/ui/sprite.h"

namespace skarnel {

// The ring that fills around an avatar during a turn, from green through yellow to red. It ticks ten times a second.
class TurnRing final : public Component {
 public:
  Ref<Sprite> Timerbg;
  // Seconds gone, and the length of the turn.
  float fTimer = 0;
  float fMaxTimerToChaal = 10;
  bool timerActive = false;
  // Whether the ring buzzes the device as the turn goes on: for the player's own seat.
  bool vibrates = false;
  // Called by the tick that runs out, in place of stopTimer.
  std::function<void()> onTimeOut;

  void startTimer(float seconds);
  // Hides the ring; the time then reads as used up.
  void stopTimer();

 private:
  void TimerUpdate();
};

// Hidden until it is started. Its object is the ring's own.
Ref<TurnRing> MakeTurnRing(Ref<Object> parent, float diameter, Vec2 at = Vec2(0));

}  // namespace skarnel
