#pragma once

#include "engine/scene/screen.h"
#include "engine/shared_state.h"

namespace skarnel {

// The one screen that is known to have a notch at the top and a gesture bar at the bottom.
inline bool IsNotchedScreen() {
  const Screen& screen = Shared<Screen>();
  return screen.PixelWidth() == 1125 && screen.PixelHeight() == 2436;
}

}  // namespace skarnel
