/*
 * Every 0.04 seconds a step tops up the first sprite that is not yet full, and once all are full
 * empties them.
 */
#include "screens/helpers/connecting_animation.h"

#include <array>

namespace skarnel {
namespace {

constexpr char kStepCall[] = "Step";

}  // namespace

void ConnectingAnimation::OnEnable() {
  CallRepeating(kStepCall, 0.1f, 0.04f, [this] { Step(); });
}

void ConnectingAnimation::OnDisable() { CancelCall(kStepCall); }

void ConnectingAnimation::Step() {
  const std::array fillers = {Filler_1, Filler_2, Filler_3, Filler_4};
  for (const Ref<Sprite>& filler : fillers) {
    // At 0.12 a step, a sprite is full after nine steps, about 0.36 seconds.
    if (filler->FillAmount() < 1) return filler->SetFillAmount(filler->FillAmount() + fFillAmount);
  }
  for (const Ref<Sprite>& filler : fillers) filler->SetFillAmount(0);
}

}  // namespace skarnel
