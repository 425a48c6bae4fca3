/*
 * Gives a touch area its box, tests two boxes for overlap, and runs the tap handlers.
 */
#include "engine/ui/touch_area.h"

#include "engine/faults.h"
#include "engine/shared_state.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/widget.h"

namespace skarnel {
namespace {

// Whether `other` lies wholly beyond one of the edges of `area`, seen from that area's own space.
bool IsSeparated(const TouchArea& area, const TouchArea& other) {
  const Transform own = area.Owner()->WorldTransform();
  const Transform theirs = other.Owner()->WorldTransform();
  const Vec2 origin = own.Invert(theirs.origin);
  // The images of (1, 0) and (0, 1), less that of the origin, are the other area's axes in this
  // one's space.
  const Transform relative{own.Invert(theirs({1, 0})) - origin, own.Invert(theirs({0, 1})) - origin, origin};
  return area.LocalRect().Intersection(relative.Bounds(other.LocalRect())).IsEmpty();
}

}  // namespace

Rect TouchArea::LocalRect() const {
  if (m_rect) return *m_rect;
  const Ref<Widget> widget = Owner()->Get<Widget>();
  return widget ? widget->LocalRect() : Rect();
}

bool TouchArea::Overlaps(const TouchArea& other) const {
  // Either view alone can miss a gap, because the bounds of a turned box are larger than the box
  // itself.
  return !IsSeparated(*this, other) && !IsSeparated(other, *this);
}

void TouchArea::AddTap(Ref<Component> owner, std::function<void()> handler) {
  m_taps.push_back({owner, std::move(handler)});
}

void TouchArea::Tap() {
  // Done before the calls, as a handler from BindTap() holds a plain pointer to its owner.
  std::erase_if(m_taps, [](const TapHandler& handler) { return !handler.owner; });
  const std::string name = Owner()->Name();
  // Runs over a copy, since a handler may call AddTap() and so move the list.
  for (const TapHandler& handler : std::vector(m_taps)) Guarded(name, handler.call);
}

void TouchArea::ReportOverlaps() { Shared<PointerRouter>().WatchOverlaps(this); }

}  // namespace skarnel
