/*
 * Measures an object's tree recursively, bringing each child's box into its parent's space.
 */
#include "engine/ui/widget.h"

namespace skarnel {

std::optional<Rect> ContentBounds(const Object& object) {
  std::optional<Rect> bounds;
  if (const Ref<Widget> widget = object.Get<Widget>()) bounds = widget->LocalRect();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const Object& child = object.ChildAt(i);
    // An inactive child leaves out its whole subtree; the starting object's own flag is not
    // checked.
    const std::optional<Rect> inner = child.IsActive() ? ContentBounds(child) : std::nullopt;
    if (!inner) continue;
    const Rect placed = child.LocalTransform().Bounds(*inner);
    bounds = bounds ? bounds->Union(placed) : placed;
  }
  return bounds;
}

}  // namespace skarnel
