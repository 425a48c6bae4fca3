#pragma once

#include <cstddef>

#include "screens/tweens/composite_tween.h"

namespace skarnel {

// Runs its tweens together, and ends with the last of them.
class TweenConcurrent final : public CompositeTween {
 public:
  static Ref<TweenConcurrent> Begin(Ref<Object> go, float seconds) { return BeginOn<TweenConcurrent>(go, seconds); }

 private:
  void OnEnable() override;
  void OnTweenFinished() override;

  std::size_t finishedTweensCount = 0;
};

}  // namespace skarnel
