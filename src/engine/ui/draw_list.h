#pragma once

#include <optional>
#include <vector>

#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"

namespace skarnel {

// An object that can be seen or touched, as it stands in this frame. Do not keep it beyond the frame.
struct Placed {
  Object* object = nullptr;
  Widget* widget = nullptr;
  TouchArea* area = nullptr;
  Transform toWorld;
  // Where it is drawn, which differs while a button is held down.
  Transform drawn;
  // What the objects above it make of its colour.
  Color tint;
  std::optional<Rect> clip;

  bool IsHitBy(Vec2 point) const;
};

// The scene, back to front. Drawing, touch and the driver's view of the screen all come from this one order.
std::vector<Placed> PlaceScene();

Ref<TouchArea> TopmostAt(const std::vector<Placed>& scene, Vec2 point);
void DrawScene(Canvas& canvas);

}  // namespace skarnel
