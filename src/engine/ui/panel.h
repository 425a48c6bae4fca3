#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/object.h"

namespace skarnel {

// Each layer is drawn above all of the one before.
enum class DrawLayer { kDefault, kForeground, kOverlay };

// "default", "foreground" or "overlay"; throws for any other name.
DrawLayer DrawLayerNamed(std::string_view name);

// Groups the widgets below it for drawing and touch. Panels are drawn by layer, then by order, which counts from the
// enclosing panel's, then as they stand in the hierarchy.
class Panel final : public Component {
 public:
  explicit Panel(int order = 0, DrawLayer layer = DrawLayer::kDefault) : m_order(order), m_layer(layer) {}

  int Order() const { return m_order; }
  void SetOrder(int order) { SetVisibly(m_order, order); }
  DrawLayer Layer() const { return m_layer; }
  void SetLayer(DrawLayer layer) { SetVisibly(m_layer, layer); }

  // Nothing outside this local rectangle is drawn or touched.
  const std::optional<Rect>& Clip() const { return m_clip; }
  void SetClip(const std::optional<Rect>& clip) { SetVisibly(m_clip, clip); }

 private:
  int m_order;
  DrawLayer m_layer;
  std::optional<Rect> m_clip;
};

}  // namespace skarnel
