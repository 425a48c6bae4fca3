#pragma once

#include <memory>

#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace skarnel {

// A picture that is not in an atlas, such as a downloaded one. It draws nothing until it has one.
class Texture final : public Widget {
 public:
  explicit Texture(Vec2 size, bool isRound = false) : Widget(size), m_isRound(isRound) {}

  const std::shared_ptr<const Picture>& GetPicture() const { return m_picture; }
  void SetPicture(std::shared_ptr<const Picture> picture);

  void Draw(Canvas& canvas, const Transform& toPixels, Color color) const override;

 private:
  bool m_isRound;
  std::shared_ptr<const Picture> m_picture;
  mutable std::shared_ptr<const Picture> m_masked;
};

// A small picture that stretches into a smooth background: `inner` around `centre` (0 to 1, from the top left),
// fading to `outer` in the corners.
std::shared_ptr<const Picture> RadialGradient(Color inner, Color outer, Vec2 centre = Vec2(0.5f));

}  // namespace skarnel
