#pragma once

#include "engine/scene/component.h"

namespace skarnel {

// All that the in-game menu knows of a game's score board. The menu activates its object first.
class MenuScoreBoard : public Component {
 public:
  virtual void ShowScoreFromMenu(int roundsLimit) = 0;
};

}  // namespace skarnel
