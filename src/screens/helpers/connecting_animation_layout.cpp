/*
 * Builds the row of four suits, each a faint track with a gold filler on top, and hands the
 * fillers to the animation in the order in which they fill.
 */
#include <string>

#include "screens/helpers/connecting_animation.h"
#include "widgets/layout.h"

namespace skarnel {
namespace {

Ref<Sprite> MakeFiller(Ref<Object> row, int number, const std::string& suit) {
  const Vec2 size(64);
  // Centres lie at -108, -36, 36 and 108, which with a size of 64 makes the row 280 wide.
  const Vec2 at((static_cast<float>(number) - 2.5f) * 72, 0);
  const Ref<Sprite> track = MakeSprite(row, "Track", suit, at, size, theme::kIvory.WithAlpha(0.16f));
  // Same suit and size as its track, so a full filler covers it exactly.
  const Ref<Sprite> filler = MakeSprite(track, "Filler_" + std::to_string(number), suit, Vec2(0), size, theme::kGold);
  filler->SetFill(Sprite::Fill::kHorizontal);
  filler->SetFillAmount(0);
  return filler;
}

}  // namespace

Ref<ConnectingAnimation> MakeConnectingAnimation(Ref<Object> parent, Vec2 position) {
  const Ref<Object> row = MakeGroup(parent, "ConnectingAnimation", position);
  const Ref<ConnectingAnimation> animation = row->Add<ConnectingAnimation>();
  animation->Filler_1 = MakeFiller(row, 1, "suit_spade");
  animation->Filler_2 = MakeFiller(row, 2, "suit_heart");
  animation->Filler_3 = MakeFiller(row, 3, "suit_club");
  animation->Filler_4 = MakeFiller(row, 4, "suit_diamond");
  return animation;
}

}  // namespace skarnel
