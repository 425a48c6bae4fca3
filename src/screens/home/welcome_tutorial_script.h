/*
 * Connects the two answers of the welcome popup to their effects: a tutorial game, or just
 * closing.
 */
#pragma once

#include "engine/ui/touch_area.h"
#include "screens/home/game_start.h"

namespace skarnel {

// Offers the tutorial to a new player.
class WelComeTutorialScript final : public Component {
 public:
  Ref<Object> m_YesButton;
  Ref<Object> m_NoButton;

  void YesButtonOnTap() { StartOfflineGame(true); }
  // Records nothing, since MainMenuScript marks the offer as shown when it opens the popup.
  void NoButtonOnTap() { SetActive(false); }

 private:
  void Start() override {
    BindTap(m_YesButton, this, &WelComeTutorialScript::YesButtonOnTap);
    BindTap(m_NoButton, this, &WelComeTutorialScript::NoButtonOnTap);
  }
};

}  // namespace skarnel
