/*
 * Checks which sprite sheets a window keeps in memory as scenes come and go. Scenes are built from
 * lists of sprites, Show loads one, runs a frame and captures it, and Sheets then names what is
 * held, with the scale after the "@".
 */
#include "engine/window.h"
#include "engine/scene/screen.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace skarnel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class WindowTest : public EngineTest {
 protected:
  WindowTest() { Shared<Screen>().SetPixelSize(720, 1280); }

  // Each sprite is a name and the side that it is drawn at, in units.
  static void AddScene(const std::string& name, std::vector<std::pair<std::string, float>> sprites) {
    // The list is captured by copy, because the scene is built later, when it is loaded.
    Shared<World>().AddScene(name, [sprites](Ref<Object> root) {
      root->Add<Panel>();
      for (const auto& [sprite, side] : sprites) Object::Create(sprite, root)->Add<Sprite>(sprite, Vec2(side));
    });
  }
  void Show(const std::string& scene, Window& shown) {
    Shared<World>().LoadScene(scene);
    RunFrames(1);
    shown.Capture();
  }
  void Show(const std::string& scene) { Show(scene, window); }

  inline static const Window::Options kOffscreen{.size = PixelSize{720, 1280}, .isOffscreen = true};
  Window window{engine, kOffscreen};
};

class SheetsTest : public WindowTest {
 protected:
  // Leaves both sheets in memory, although the scene now shown needs only "ui@1".
  SheetsTest() {
    AddScene("Cards", {{"CARD_BASE", 146}, {"white", 8}});
    AddScene("Plain", {{"white", 8}});
    Show("Cards");
    Show("Plain");
  }
};

TEST_F(SheetsTest, FreesThoseOfTheLastSceneOnceTheNextIsStill) {
  RunSeconds(1.5);
  window.Capture();
  EXPECT_THAT(window.Sheets(), ElementsAre("ui@1"));
  Show("Cards");
  EXPECT_THAT(window.Sheets(), ElementsAre("cards@1", "ui@1"));
}

// Three seconds pass, twice as long as in the test above, but a capture every half second keeps
// the scene from counting as still.
TEST_F(SheetsTest, KeepsThemWhileTheNextSceneMoves) {
  for (int i = 0; i < 6; ++i) {
    RunSeconds(0.5);
    window.Capture();
  }
  EXPECT_THAT(window.Sheets(), ElementsAre("cards@1", "ui@1"));
}

// Alone, the sprite of side 2 is served by the half-scale sheet. Beside one of side 8, which needs
// "ui@1", it shares that sheet and no second one is loaded.
TEST_F(WindowTest, DrawsSmallSpritesFromAFinerSheetOnlyWhenItIsInMemory) {
  const struct {
    std::vector<std::pair<std::string, float>> sprites;
    std::vector<std::string> sheets;
  } cases[] = {
      {{{"white", 2}}, {"ui@0.5"}},
      {{{"white", 8}, {"white", 2}}, {"ui@1"}},
  };
  int scene = 0;
  for (const auto& each : cases) {
    const std::string name = "Scene" + std::to_string(++scene);
    AddScene(name, each.sprites);
    // A new window holds no sheets from the case before.
    Window fresh(engine, kOffscreen);
    Show(name, fresh);
    EXPECT_THAT(fresh.Sheets(), ElementsAreArray(each.sheets)) << name;
  }
}

}  // namespace
}  // namespace skarnel::test
