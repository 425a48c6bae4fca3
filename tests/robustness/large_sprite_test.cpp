#include "player/player.h"
#include "widgets/layout.h"
#include "widgets/popup_layout.h"

namespace skarnel::test {
namespace {

// Cut into only two triangles, it made the software renderer read outside the atlas.
TEST(LargeSprite, IsDrawnWholeWhenTurned) {
  Player player({.size = PixelSize{1125, 2436}});
  const Ref<Object> top = MakePanel({}, "Top", 100000);
  MakeSprite(top, "Sheet", "white", Vec2(0), Vec2(2400))->Owner()->SetRotation(30);
  const Picture picture = player.Drive().Capture();
  const auto* const bytes = reinterpret_cast<const unsigned char*>(picture.Data());
  int darker = 0;
  for (int i = 0; i < picture.Width() * picture.Height(); ++i) darker += bytes[4 * i] < 250;
  EXPECT_EQ(darker, 0);
}

}  // namespace
}  // namespace skarnel::test
