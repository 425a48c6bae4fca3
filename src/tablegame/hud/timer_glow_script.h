#pragma once

#include "engine/scene/component.h"
#include "engine/ui/tween.h"

namespace skarnel::tablegame {

// Sends its object once along the scene's path "SparcalPath".
class TimerGlowScript final : public Component {
 public:
  static constexpr float fMaxTime = 20;

 private:
  void Start() override { Tween::Path(Owner(), "SparcalPath", fMaxTime); }
};

}  // namespace skarnel::tablegame
