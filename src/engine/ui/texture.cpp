/*
 * Draws a standalone picture, cut round on request, and computes a radial background. The round
 * copy is made at the first draw that needs it and kept until the picture is replaced.
 */
#include "engine/ui/texture.h"

#include "engine/render/canvas.h"

namespace skarnel {
namespace {

constexpr int kMaskedSide = 256;
constexpr int kGradientSide = 96;

// Masked at a fixed size, so that the edge is smooth however small or large the picture is.
Picture Masked(const Picture& picture) {
  const Vec2 size = picture.Size() * (kMaskedSide / std::min(picture.Size().x, picture.Size().y));
  // A side stops at 1024, so 2000 by 100 is squeezed to 1024 by 256 instead of growing to 5120.
  const auto bounded = [](float side) { return std::min(static_cast<int>(side), 4 * kMaskedSide); };
  return picture.Scaled(bounded(size.x), bounded(size.y)).Rounded();
}

}  // namespace

void Texture::SetPicture(std::shared_ptr<const Picture> picture) {
  m_picture = std::move(picture);
  // Otherwise the next draw would still show the old picture's round copy.
  m_masked.reset();
  MarkChanged();
}

void Texture::Draw(Canvas& canvas, const Transform& toPixels, Color color) const {
  if (!m_picture) return;
  if (m_isRound && !m_masked) m_masked = std::make_shared<const Picture>(Masked(*m_picture));
  canvas.DrawRect(canvas.ImageOf(m_isRound ? m_masked : m_picture), toPixels, LocalRect(), color);
}

std::shared_ptr<const Picture> RadialGradient(Color inner, Color outer, Vec2 centre) {
  const auto picture = std::make_shared<Picture>(kGradientSide, kGradientSide);
  for (int y = 0; y < kGradientSide; ++y) {
    for (int x = 0; x < kGradientSide; ++x) {
      // The half samples pixel centres. With the default centre a corner comes out about 97%
      // `outer`.
      const float distance = std::min(Length((Vec2(x, y) + 0.5f) / picture->Size() - centre) / 0.78f, 1.0f);
      picture->At(x, y) = Lerp(inner, outer, distance * distance * (3 - 2 * distance)).Bytes();
    }
  }
  return picture;
}

}  // namespace skarnel
