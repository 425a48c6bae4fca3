#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace skarnel::tablegame {

// The box of free chips, which opens once a minute. The server adds them to the balance.
class BonusScript final : public Component {
 public:
  static constexpr int MAX_TIME = 60;
  static constexpr int kBonusChips = 1000;

  Ref<Sprite> GiftButton;
  Ref<Label> lbl_RemainingTimer;
  Ref<Label> lbl_Reward;

  // "01:02:05".
  static std::string FormatTime(int seconds);
  void GiftButtonOnTap();

 private:
  void Start() override;
  void OnEnable() override;
  void TickIn(float delay);
  void UpdateTimer();
  void ReadyToOpenGiftBox();
  Routine AddBonus();
  void ShowBox(const std::string& sprite);

  int timer = 0;
  bool isGifReady = false;
};

}  // namespace skarnel::tablegame
