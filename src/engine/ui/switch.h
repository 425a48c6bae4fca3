#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace skarnel {

// The look of an on/off switch: a knob that slides along a track. Whoever handles the tap tells it the new state.
class Switch final : public Component {
 public:
  Ref<Sprite> track;
  Ref<Object> knob;
  std::string onSprite;
  std::string offSprite;
  // From the middle of the track to either end.
  float travel = 0;

  bool IsOn() const { return m_isOn; }
  void SetOn(bool on);

 private:
  void Start() override { m_isShown = true; }

  bool m_isOn = false;
  bool m_isShown = false;
};

}  // namespace skarnel
