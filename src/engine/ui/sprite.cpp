#include "engine/ui/sprite.h"

#include "engine/faults.h"
#include "engine/render/canvas.h"
#include "engine/shared_state.h"

namespace skarnel {
namespace {

// The fan from the middle, through the corners already passed, to where the hand of a clock now meets the edge.
std::vector<Canvas::Corner> RadialFan(const Transform& toPixels, Vec2 size, float amount) {
  std::vector<Canvas::Corner> fan;
  const auto add = [&](Vec2 p) { fan.push_back({toPixels(p * size / 2.0f), Vec2(1 + p.x, 1 - p.y) / 2.0f}); };
  const auto addEdge = [&](float degrees) {
    const Vec2 direction(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
    add(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  add({0, 0});
  addEdge(0);
  for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    if (corner < amount * 360) addEdge(corner);
  }
  addEdge(amount * 360);
  return fan;
}

}  // namespace

Sprite::Sprite(std::string name, Vec2 size) : Widget(size) { SetSprite(std::move(name)); }

void Sprite::SetSprite(std::string name) {
  if (name == m_name) return;
  m_name = std::move(name);
  m_frame = m_name.empty() ? nullptr : Shared<Atlas>().Find(m_name);
  if (m_frame == nullptr && !m_name.empty()) ReportFault("unknown sprite", m_name);
  if (Size() == Vec2(0)) SetSize(NaturalSize());
  MarkChanged();
}

Vec2 Sprite::NaturalSize() const { return m_frame != nullptr ? m_frame->size : Vec2(0); }

void Sprite::Draw(Canvas& canvas, const Transform& toPixels, Color color) const {
  if (m_frame == nullptr || LocalRect().IsEmpty() || (m_fill != Fill::kNone && m_fillAmount <= 0)) return;
  const Transform centred = toPixels * Transform{{m_mirror.x, 0}, {0, m_mirror.y}, LocalRect().Centre()};
  if (m_fill == Fill::kNone && m_frame->IsSliced()) {
    DrawSliced(canvas, centred, color);
    return;
  }
  // What is stretched beyond its size is a fill or a glow, and not worth loading a finer atlas for.
  const Vec2 stretch = Size() / m_frame->size;
  const float shrink = std::min(1.0f, std::max(stretch.x, stretch.y));
  const Canvas::Image image = canvas.ImageOf(*m_frame, toPixels.LargestScale() * shrink);
  if (m_fill == Fill::kRadial) {
    canvas.DrawFan(image, RadialFan(centred, Size(), m_fillAmount), color);
    return;
  }
  const float shown = m_fill == Fill::kHorizontal ? m_fillAmount : 1;
  const Vec2 half = Size() / 2.0f;
  canvas.DrawRect(image, centred, {-half, {Width() * shown - half.x, half.y}}, color, {{0, 0}, {shown, 1}});
}

void Sprite::DrawSliced(Canvas& canvas, const Transform& toPixels, Color color) const {
  const Vec2 before = m_frame->borderTopLeft;
  const Vec2 after = m_frame->borderBottomRight;
  // In a rectangle too small for them the borders shrink evenly, so round corners stay round.
  const Vec2 room = Size() / (before + after + 1e-4f);
  const float fit = std::min({1.0f, room.x, room.y});
  const Canvas::Image image = canvas.ImageOf(*m_frame, toPixels.LargestScale() * fit);

  // From the top left, y down.
  const Vec2 half = Size() / 2.0f;
  const std::array<Vec2, 4> cuts = {-half, before * fit - half, half - after * fit, half};
  const std::array<Vec2, 4> parts = {Vec2(0), before / m_frame->size, 1.0f - after / m_frame->size, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{cuts[column].x, -cuts[row + 1].y}, {cuts[column + 1].x, -cuts[row].y}};
      const Rect part{{parts[column].x, parts[row].y}, {parts[column + 1].x, parts[row + 1].y}};
      if (!cell.IsEmpty()) canvas.DrawRect(image, toPixels, cell, color, part);
    }
  }
}

}  // namespace skarnel
