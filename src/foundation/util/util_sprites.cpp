/*
 * Sizes and scales sprites from the natural size of their pictures, and reads colours from
 * hexadecimal text.
 */
#include "foundation/util/util_sprites.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace skarnel::Util {

void SetObjectBySize(int iSize, Ref<Object> go) {
  const Ref<Sprite> sprite = go->Get<Sprite>();
  if (!sprite) return;
  const Vec2 natural = sprite->NaturalSize();
  const float longer = std::max(natural.x, natural.y);
  // A 200 by 100 picture with iSize 50 becomes 50 by 25; one without a size becomes a square.
  sprite->SetSize((longer > 0 ? natural / longer : Vec2(1)) * static_cast<float>(iSize));
}

void SetSpriteWithScale(Ref<Sprite> sprite, const std::string& iconName, float scale) {
  if (iconName.empty()) return;
  sprite->SetSprite(iconName);
  sprite->SetSize(sprite->NaturalSize());
  if (scale != 0) sprite->Owner()->SetScale(scale);
}

void SetSpriteWithHeight(Ref<Sprite> sprite, const std::string& iconName, float height) {
  if (iconName.empty()) return;
  // Scale 0 sets the picture and its size only, so that Height() below belongs to the new picture.
  SetSpriteWithScale(sprite, iconName, 0);
  if (height != 0) sprite->Owner()->SetScale(sprite->Height() > 0 ? height / sprite->Height() : 1);
}

Color GetColorByCode(const std::string& colorCode) {
  if (colorCode.empty()) return Color();
  constexpr std::size_t kDigits = 6;
  const char* const digits = colorCode.data();
  std::uint32_t rgb = 0;
  // Parsing stops at the first character that is no hexadecimal digit, so the end pointer proves
  // all six. Anything after them is ignored.
  if (colorCode.size() < kDigits || std::from_chars(digits, digits + kDigits, rgb, 16).ptr != digits + kDigits) {
    throw std::invalid_argument("\"" + colorCode + "\" is not a colour code");
  }
  return Color::Hex(rgb);
}

}  // namespace skarnel::Util
