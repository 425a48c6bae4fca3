/*
 * Hooks into the finish list of each child on waking and holds the children still until a subclass
 * plays them; empty entries are skipped.
 */
#include "screens/tweens/composite_tween.h"

namespace skarnel {

void CompositeTween::Awake() {
  for (const Ref<Tweener>& child : tweeners) {
    if (!child) continue;
    child->onFinished.push_back([self = Ref<CompositeTween>(this)] {
      if (self) self->OnTweenFinished();
    });
    child->SetEnabled(false);
  }
}

void CompositeTween::OnDisable() {
  for (const Ref<Tweener>& child : tweeners) {
    if (child) child->SetEnabled(false);
  }
}

void CompositeTween::Complete() {
  // The listeners run first; disabling then stops the children through OnDisable.
  RunFinishList();
  SetEnabled(false);
}

}  // namespace skarnel
