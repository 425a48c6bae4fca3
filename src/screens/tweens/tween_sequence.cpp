/*
 * Each finish moves the index on and plays the entry there; with two entries, the second finish
 * makes it 2 and completes the run.
 */
#include "screens/tweens/tween_sequence.h"

namespace skarnel {

void TweenSequence::OnEnable() {
  if (!tweeners.empty() && tweeners.front()) tweeners.front()->PlayForward();
}

void TweenSequence::OnTweenFinished() {
  if (++currentTweenIndex >= tweeners.size()) {
    Complete();
  } else if (tweeners[currentTweenIndex]) {
    tweeners[currentTweenIndex]->PlayForward();
  }
}

}  // namespace skarnel
