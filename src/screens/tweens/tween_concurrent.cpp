/*
 * Starts all children on enabling and counts their finishes; with three, the third one completes
 * the whole.
 */
#include "screens/tweens/tween_concurrent.h"

namespace skarnel {

void TweenConcurrent::OnEnable() {
  for (const Ref<Tweener>& child : tweeners) child->PlayForward();
}

void TweenConcurrent::OnTweenFinished() {
  if (++finishedTweensCount == tweeners.size()) Complete();
}

}  // namespace skarnel
