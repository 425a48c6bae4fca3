#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace skarnel {

class Canvas;

// A rectangle on screen, and the base of all that is drawn. An object has at most one.
class Widget : public Component {
 public:
  explicit Widget(Vec2 size = Vec2(0)) : m_size(size) {}

  Vec2 Size() const { return m_size; }
  float Width() const { return m_size.x; }
  float Height() const { return m_size.y; }
  void SetSize(Vec2 size) { SetVisibly(m_size, size); }

  // The point of the rectangle that lies on the object's origin: (0, 0) is bottom left, (1, 1) top right.
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot) { SetVisibly(m_pivot, pivot); }

  // The drawing order inside a panel, whatever the hierarchy. Equal depths are drawn as they stand in the hierarchy.
  int Depth() const { return m_depth; }
  void SetDepth(int depth) { SetVisibly(m_depth, depth); }

  // Tints this widget alone. The object's alpha is what fades its children too.
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { SetVisibly(m_color, color); }

  virtual Rect LocalRect() const { return RectOf(m_size); }
  virtual void Draw(Canvas& /*canvas*/, const Transform& /*toPixels*/, Color /*color*/) const {}

 protected:
  Rect RectOf(Vec2 size) const { return {-m_pivot * size, (1.0f - m_pivot) * size}; }

 private:
  Vec2 m_size;
  Vec2 m_pivot{0.5f};
  int m_depth = 0;
  Color m_color;
};

// The box around the object's own widget and the active ones below it, in its local space; none without any.
std::optional<Rect> ContentBounds(const Object& object);

}  // namespace skarnel
