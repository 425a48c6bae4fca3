#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace skarnel::war {

// Tells the player what the match has won or cost him. It has no buttons: the next match takes it away.
class WarWinScreenScript final : public Component {
 public:
  Ref<Label> lbl_WinStatus;
  Ref<Label> lbl_WinPrize;
  Ref<Object> m_Animation;
  Ref<Sprite> m_Crest;
  // Shown only for a win.
  Ref<Object> m_Celebration;

  // Activate the object first.
  void Show(const std::string& status, int chips);
  // A win is gold, with light and confetti; a loss is muted.
  void SetMood(bool hasWon);
  Routine Hide(float delay);

 private:
  Routine UpdateLoadingText(float delay);
};

}  // namespace skarnel::war
