/*
 * Turns the pointer's state in each frame into press, hold and release steps for the touch area it
 * went down on and the scroll view around that. Both are remembered until release, so a gesture
 * stays with them wherever the pointer moves. Apart from this, FindOverlaps compares the watched
 * areas in pairs and reports those that touch or have just parted.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/faults.h"
#include "engine/scene/input.h"
#include "engine/shared_state.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/scroll_view.h"

namespace skarnel {
namespace {

constexpr float kScrollSlop = 12;

Ref<ScrollView> ScrollViewAround(Ref<TouchArea> area) {
  return area ? area->Owner()->GetInParents<ScrollView>() : nullptr;
}

void Notify(const std::function<void(Ref<TouchArea>)>& callback, Ref<TouchArea> other) {
  if (callback) Guarded("overlap", [&] { callback(other); });
}

}  // namespace

Ref<TouchArea> TouchAreaAt(Vec2 point) { return TopmostAt(PlaceScene(), point); }

void PointerRouter::RoutePointer() {
  const Input& input = Shared<Input>();
  const Vec2 point = input.PointerPosition();
  if (input.PointerWentDown()) Press(point);
  // Hold also runs in the frame of the release, so the last movement can still rule out a tap
  // before Release decides. A press and release within one frame passes through all three steps.
  if (input.IsPointerDown() || input.PointerWentUp()) Hold(point);
  if (input.PointerWentUp()) Release(point);
  if (input.Wheel() == 0) return;
  if (const Ref<ScrollView> view = ScrollViewAround(TouchAreaAt(point))) view->TurnWheel(input.Wheel());
}

void PointerRouter::Press(Vec2 point) {
  m_pressed = TouchAreaAt(point);
  m_scrollView = ScrollViewAround(m_pressed);
  m_pressPoint = point;
  m_canTap = true;
}

void PointerRouter::Hold(Vec2 point) {
  const float travelled = Length(point - m_pressPoint);
  // Once dragging has begun it goes on even if the pointer comes back within the slop, and this
  // press can no longer tap.
  if (m_scrollView && (m_scrollView->IsDragging() || travelled > kScrollSlop)) {
    m_scrollView->Drag(m_pressPoint, point);
    m_canTap = false;
  }
  if (!m_pressed) return;
  // m_canTap never recovers during a press, so moving too far and returning does not tap. Leaving
  // the rectangle within the slop only lifts the pressed look, which comes back with the pointer.
  m_canTap = m_canTap && m_pressed->IsLive() && travelled <= m_pressed->TapSlop();
  m_pressed->SetPressed(m_canTap && m_pressed->LocalRect().Contains(m_pressed->Owner()->ToLocal(point)));
}

void PointerRouter::Release(Vec2 point) {
  if (const Ref<ScrollView> view = std::exchange(m_scrollView, {})) view->EndDrag();
  // The members are emptied before Tap runs, so its handler already finds no pressed area.
  const Ref<TouchArea> pressed = std::exchange(m_pressed, {});
  if (!pressed) return;
  pressed->SetPressed(false);
  // An area that has come to lie on top since the press prevents the tap.
  if (m_canTap && TouchAreaAt(point) == pressed) pressed->Tap();
}

void PointerRouter::WatchOverlaps(Ref<TouchArea> area) {
  if (std::ranges::find(m_watched, area) == m_watched.end()) m_watched.push_back(area);
}

void PointerRouter::FindOverlaps() {
  std::erase_if(m_watched, [](const Ref<TouchArea>& area) { return !area; });
  std::vector<Overlap> overlaps;
  for (const Ref<TouchArea>& area : m_watched) {
    // Pairs have a direction: if both areas listen, each gets its own pair. They are all collected
    // before the first callback, so a callback may add watched areas without disturbing these
    // loops.
    if (!area->IsLive() || (!area->onOverlapStay && !area->onOverlapExit)) continue;
    for (const Ref<TouchArea>& other : m_watched) {
      if (other != area && other->IsLive() && area->Overlaps(*other)) overlaps.emplace_back(area, other);
    }
  }
  // Exits come first, so that what is still touched has the last word.
  for (const Overlap& old : std::exchange(m_overlaps, overlaps)) {
    if (old.first && std::ranges::find(overlaps, old) == overlaps.end()) Notify(old.first->onOverlapExit, old.second);
  }
  for (const auto& [area, other] : overlaps) Notify(area->onOverlapStay, other);
}

}  // namespace skarnel
