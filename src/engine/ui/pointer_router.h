#pragma once

#include <utility>
#include <vector>

#include "engine/ui/touch_area.h"

namespace skarnel {

class ScrollView;

// Turns the pointer into taps and scrolling, and finds overlapping touch areas: Shared<PointerRouter>().
class PointerRouter {
 public:
  // The area that the pointer last went down on, until it goes up again.
  Ref<TouchArea> PressedArea() const { return m_pressed; }

  void WatchOverlaps(Ref<TouchArea> area);

  void RoutePointer();
  void FindOverlaps();

 private:
  using Overlap = std::pair<Ref<TouchArea>, Ref<TouchArea>>;

  void Press(Vec2 point);
  void Hold(Vec2 point);
  void Release(Vec2 point);

  Ref<TouchArea> m_pressed;
  Ref<ScrollView> m_scrollView;
  Vec2 m_pressPoint{0};
  bool m_canTap = false;
  std::vector<Ref<TouchArea>> m_watched;
  std::vector<Overlap> m_overlaps;
};

// The topmost live touch area at a point of the world, if any.
Ref<TouchArea> TouchAreaAt(Vec2 point);

}  // namespace skarnel
