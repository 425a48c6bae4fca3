#pragma once

#include "engine/ui/tween.h"

namespace skarnel {

// Sets the object moving at an even pace, and gives the wait until it is there.
[[nodiscard]] inline Wait Glide(Ref<Object> object, float x, float y, float seconds) {
  Tween::Position(object, {x, y}, seconds);
  return Seconds(seconds);
}

}  // namespace skarnel
