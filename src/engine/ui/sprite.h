#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace skarnel {

struct SpriteFrame;

// A picture from an atlas. It is nine-sliced when its source declares a border.
class Sprite final : public Widget {
 public:
  enum class Fill { kNone, kRadial, kHorizontal };

  // Without a size it takes the picture's own.
  explicit Sprite(std::string name = "", Vec2 size = Vec2(0));

  const std::string& SpriteName() const { return m_name; }
  // Keeps the size. The empty name draws nothing; an unknown one is a fault.
  void SetSprite(std::string name);
  Vec2 NaturalSize() const;

  // Radial fills clockwise from the top, horizontal from the left.
  void SetFill(Fill fill) { SetVisibly(m_fill, fill); }
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { SetVisibly(m_fillAmount, std::clamp(amount, 0.0f, 1.0f)); }

  // Mirrors the picture without mirroring the children.
  void SetMirrored(bool horizontally, bool vertically) {
    SetVisibly(m_mirror, Vec2(horizontally ? -1 : 1, vertically ? -1 : 1));
  }

  void Draw(Canvas& canvas, const Transform& toPixels, Color color) const override;

 private:
  void DrawSliced(Canvas& canvas, const Transform& toPixels, Color color) const;

  std::string m_name;
  const SpriteFrame* m_frame = nullptr;
  Fill m_fill = Fill::kNone;
  float m_fillAmount = 1;
  Vec2 m_mirror{1};
};

}  // namespace skarnel
