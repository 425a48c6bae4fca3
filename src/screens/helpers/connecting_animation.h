#pragma once

#include "engine/ui/sprite.h"

namespace skarnel {

// Fills four sprites one after the other, over and over, while the player waits.
class ConnectingAnimation final : public Component {
 public:
  Ref<Sprite> Filler_1;
  Ref<Sprite> Filler_2;
  Ref<Sprite> Filler_3;
  Ref<Sprite> Filler_4;

 private:
  static constexpr float fFillAmount = 0.12f;

  void OnEnable() override;
  void OnDisable() override;
  void Step();
};

// The four suits in a row, 280 x 64.
Ref<ConnectingAnimation> MakeConnectingAnimation(Ref<Object> parent, Vec2 position);

}  // namespace skarnel
