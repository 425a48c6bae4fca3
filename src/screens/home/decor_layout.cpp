/*
 * Builds the pieces of decoration that several screens share, from the backdrop up to a whole
 * hidden panel. MakeFullScreen puts MakeBackdrop over a touch-blocking overlay, and MakeTitleCard
 * ends with MakeMotto.
 */
#include "screens/home/decor_layout.h"

#include "widgets/layout.h"

namespace skarnel {

void MakeBackdrop(Ref<Object> parent) {
  MakeBackground(parent, theme::kNight);
  const auto watermark = [&parent](const char* suit, Vec2 at, float size, float degrees) {
    MakeSprite(parent, "Watermark", suit, at, Vec2(size), Color().WithAlpha(0.035f))->Owner()->SetRotation(degrees);
  };
  watermark("suit_club", {-300, 390}, 210, 16);
  watermark("suit_diamond", {305, 410}, 180, -14);
  watermark("suit_heart", {315, -250}, 220, -18);
  watermark("suit_spade", {-300, -410}, 230, 14);
}

Ref<Object> MakeFullScreen(Ref<Object> parent, std::string name, int order) {
  const Ref<Object> root = MakePanel(parent, std::move(name), order);
  root->SetActive(false);
  // The overlay has no colour of its own; it is the backdrop above it that hides what lies below.
  MakeOverlay(root, Color().WithAlpha(0));
  MakeBackdrop(root);
  return root;
}

void MakeTitleCard(Ref<Object> parent) {
  const Ref<Object> emblem = MakeGroup(parent, "Emblem", {0, 230});
  MakeSprite(emblem, "Glow", "glow", Vec2(0), Vec2(560), theme::kGold.WithAlpha(0.16f));
  MakeSprite(emblem, "Spade", "suit_spade", Vec2(0), Vec2(230), theme::kGold);
  MakeSprite(emblem, "Spark", "spark", {0, 2}, Vec2(64), theme::kPanel);
  MakeLabel(parent, "Title", "Skarnel", theme::Title(128), {0, 10}, {640, 180});
  MakeMotto(parent, -92);
}

void MakeMotto(Ref<Object> parent, float y) {
  MakeLabel(parent, "Motto", "Bid it. Trump it. Make it.", theme::Body(28, theme::kMuted), {0, y}, {330, 40});
  // Mirrors one rule and one glint about the motto. The label reaches 165 from the middle, the
  // glint covers 170 to 190 and the rule 194 to 258, so a longer motto needs all of them moved.
  for (const float side : {-1.f, 1.f}) {
    MakeSprite(parent, "Rule", "white", {side * 226, y - 1}, {64, 2}, theme::kGold.WithAlpha(0.5f));
    MakeSprite(parent, "Glint", "spark", {side * 180, y - 1}, Vec2(20), theme::kGold);
  }
}

Ref<Label> MakeBalance(Ref<Object> parent, const std::string& name, std::string icon, Vec2 at, float width) {
  constexpr float kHeight = 64;
  const Ref<Label> amount = MakePill(parent, name, "", theme::Heavy(32, theme::kGold), at, {width, kHeight});
  // Leaves room for the icon on the left. At width 268 the text is 176 wide and centred on 24,
  // while the icon is centred on -102.
  amount->SetSize({width - kHeight - 28, kHeight});
  amount->Owner()->SetPosition({kHeight / 2 - 8, 0});
  const Ref<Sprite> capsule = amount->Owner()->Parent()->Get<Sprite>();
  capsule->SetColor(theme::kDimmer.WithAlpha(0.6f));
  MakeSprite(capsule, "Icon", std::move(icon), {(kHeight - width) / 2, 0}, Vec2(kHeight - 8));
  return amount;
}

}  // namespace skarnel
