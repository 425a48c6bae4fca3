#pragma once

#include "engine/scene/object.h"

namespace skarnel {

// Keeps its object on an edge of the view, so that a taller window gains height. Sideways everything stays in the
// 720-unit column. The object's parent must sit on the origin.
class Anchor final : public Component {
 public:
  enum class Edge { kBottom = -1, kTop = 1 };

  explicit Anchor(Edge edge, Vec2 offset = Vec2(0)) : m_edge(edge), m_offset(offset) {}

  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset);

 private:
  void OnEnable() override { Place(); }
  void Update() override { Place(); }
  void Place();

  Edge m_edge;
  Vec2 m_offset;
};

// Keeps its object's widget as large as the view: both ways for a background, or only as wide for a bar.
class Stretch final : public Component {
 public:
  enum class Axes { kBoth, kWidth };

  explicit Stretch(Axes axes = Axes::kBoth) : m_axes(axes) {}

 private:
  void OnEnable() override;
  void Update() override;

  Axes m_axes;
  Vec2 m_view{0};
};

}  // namespace skarnel
