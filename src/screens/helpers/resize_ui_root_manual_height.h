#pragma once

#include "engine/scene/component.h"

namespace skarnel {

// Gives its scene more height on the one screen size that has a notch.
class ResizeUIRootManualHeight final : public Component {
  void Awake() override { Resize(); }
  void Start() override { Resize(); }
  void OnDestroy() override;
  static void Resize();
};

}  // namespace skarnel
