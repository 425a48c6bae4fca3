#pragma once

#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "player/player.h"
#include "widgets/layout.h"

namespace skarnel::test {

// The game on an empty scene, for the pieces that no screen of its own shows.
class Stage : public ::testing::Test {
 protected:
  Stage() {
    Shared<World>().AddScene("Stage", [this](Ref<Object> sceneRoot) {
      root = sceneRoot;
      MakeBackground(root, theme::kFelt);
    });
    LoadScene("Stage");
    player.WaitForScene("Stage");
  }

  Ref<Object> root;
  Player player;
};

}  // namespace skarnel::test
