#pragma once

#include "engine/scene/component.h"

namespace skarnel {

// Lifts the particles of its object, and of the active ones below it, in front of the interface.
class ParticleSortLayerScript final : public Component {
  void Start() override;
};

}  // namespace skarnel
