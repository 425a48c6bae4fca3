#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace skarnel {

// Shows `from` at once and then each lower number, a step apart. One step after 0 it calls `done`.
inline Routine Countdown(int from, float step, std::function<void(int)> show, std::function<void()> done) {
  for (int n = from;; --n) {
    show(n);
    co_await Seconds(step);
    if (n <= 0) break;
  }
  done();
}

}  // namespace skarnel
