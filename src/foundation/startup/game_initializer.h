#pragma once

#include "engine/scene/object.h"

namespace skarnel {

// Makes those of the three persistent objects that do not exist yet. It does so on waking, so that they are there
// before anything in its scene starts.
class GameInitializer final : public Component {
 public:
  // An empty template is skipped.
  Template m_ServerConnector;
  Template m_GameManager;
  Template m_AdmobAdManager;

 private:
  void Awake() override;
};

}  // namespace skarnel
