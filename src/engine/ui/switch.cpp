/*
 * Swaps the track's sprite and tweens the knob, taking no time until started and live.
 */
#include "engine/ui/switch.h"

#include "engine/ui/tween.h"

namespace skarnel {

void Switch::SetOn(bool on) {
  m_isOn = on;
  track->SetSprite(on ? onSprite : offSprite);
  Tween::Position(knob, {on ? travel : -travel, 0}, m_isShown && IsLive() ? 0.12f : 0).Eased(Ease::kOut);
}

}  // namespace skarnel
