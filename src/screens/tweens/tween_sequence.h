#pragma once

#include <cstddef>

#include "screens/tweens/composite_tween.h"

namespace skarnel {

// Runs its tweens one after another. An empty entry stops it there, unfinished.
class TweenSequence final : public CompositeTween {
 public:
  static Ref<TweenSequence> Begin(Ref<Object> go, float seconds) { return BeginOn<TweenSequence>(go, seconds); }

 private:
  void OnEnable() override;
  void OnTweenFinished() override;

  std::size_t currentTweenIndex = 0;
};

}  // namespace skarnel
