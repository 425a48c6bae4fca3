#pragma once

#include <vector>

#include "engine/ui/tween.h"

namespace skarnel {

// Drives other tweens as one: enabling it starts them, disabling it stops them. Its own duration, delay and style have
// no effect, and it is good for one run.
class CompositeTween : public Tweener {
 public:
  // Fill it before the component wakes.
  std::vector<Ref<Tweener>> tweeners;

 protected:
  virtual void OnTweenFinished() = 0;
  void Complete();

  template <class Kind>
  static Ref<Kind> BeginOn(Ref<Object> go, float seconds) {
    const Ref<Kind> composite = go->GetOrAdd<Kind>();
    composite->Restart(seconds);
    return composite;
  }

 private:
  void Awake() final;
  void OnDisable() final;
  void Update() final {}
  void OnUpdate(float /*factor*/, bool /*isFinished*/) final {}
};

}  // namespace skarnel
