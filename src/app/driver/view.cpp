/*
 * Describes the visible scene as a list of items, with a pixel to tap wherever one would work. The
 * scene is placed once, and that one list serves both the search for tap points and the
 * description of items, so the two agree. Tap points are found by testing pixels against the touch
 * areas, topmost first, which lets covered buttons show up as having none.
 */
#include "app/driver/view.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/faults.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace skarnel {
namespace {

constexpr int kProbesPerSide = 9;
// Pixels around a tap point that must reach the same area, so that a caller's rounding cannot slip onto a neighbour.
constexpr float kClearance = 2;

Rect WholeView() { return Shared<Screen>().Bounds(); }

// In whole window pixels: the middle of the area, or else the middle of whatever part of it is uncovered, with room
// to spare where there is any. `touchable` is back to front.
std::optional<Vec2> TapPoint(const std::vector<Placed>& touchable, const Placed& placed) {
  const Rect view = WholeView();
  const Transform toPixels = Shared<Screen>().ToPixels();
  // A pixel counts only if it lies in the view and this very area is the topmost one there.
  const auto reachesAt = [&](Vec2 pixel) {
    const Vec2 point = toPixels.Invert(pixel);
    return view.Contains(point) && TopmostAt(touchable, point).Get() == placed.area;
  };
  // With a clearance of 2 it also tests the pixels at offsets of -2, 0 and 2 on both axes; with 0,
  // the pixel alone.
  const auto reaches = [&](Vec2 pixel, float clearance) {
    if (!reachesAt(pixel)) return false;
    for (int i = 0; i < 9 && clearance > 0; ++i) {
      if (!reachesAt(pixel + Vec2(i % 3 - 1, i / 3 - 1) * clearance)) return false;
    }
    return true;
  };
  // Rounding comes before the test, so the pixel reported is exactly the one that was tested.
  const auto wholePixel = [&](Vec2 local) {
    const Vec2 pixel = toPixels(placed.toWorld(local));
    return Vec2(std::round(pixel.x), std::round(pixel.y));
  };

  const Rect rect = placed.area->LocalRect();
  // The whole search runs first with clearance; only if no pixel passes does it run again without,
  // for slivers too thin to leave room.
  for (const float clearance : {kClearance, 0.0f}) {
    if (reaches(wholePixel(rect.Centre()), clearance)) return wholePixel(rect.Centre());
    std::vector<Vec2> open;
    Vec2 sum(0);
    for (int i = 0; i < kProbesPerSide * kProbesPerSide; ++i) {
      // Probes sit at the middles of a 9 by 9 grid of cells, never on the edge: i = 0 gives a
      // share of 0.5/9 on both axes, and i = 40 gives 0.5, the centre.
      const Vec2 share = (Vec2(i % kProbesPerSide, i / kProbesPerSide) + 0.5f) / static_cast<float>(kProbesPerSide);
      const Vec2 pixel = wholePixel(rect.min + share * rect.Size());
      if (reaches(pixel, clearance)) sum += open.emplace_back(pixel);
    }
    if (open.empty()) continue;
    const Vec2 middle = sum / static_cast<float>(open.size());
    // The mean of the open probes may itself be covered, as when something hides only the centre,
    // so the open probe nearest to it is taken.
    return std::ranges::min(open, {}, [&](Vec2 pixel) { return Length(pixel - middle); });
  }
  return std::nullopt;
}

std::map<const TouchArea*, Vec2> TapPoints(std::vector<Placed> scene) {
  // Erasing keeps the back-to-front order that TapPoint needs. Areas with no reachable pixel get
  // no entry in the map.
  std::erase_if(scene, [](const Placed& placed) { return placed.area == nullptr; });
  std::map<const TouchArea*, Vec2> points;
  for (const Placed& placed : scene) {
    if (const auto point = TapPoint(scene, placed)) points[placed.area] = *point;
  }
  return points;
}

// Needs a widget or a touch area. Without a widget, the area gives the bounds and the colour is
// fully transparent.
std::optional<View::Item> Describe(const Placed& placed) {
  const Rect bounds = placed.toWorld.Bounds(placed.widget ? placed.widget->LocalRect() : placed.area->LocalRect());
  View::Item item{.name = placed.object->Name(),
                  .box = Shared<Screen>().ToPixels().Bounds(bounds),
                  .color = placed.widget ? placed.widget->GetColor() * placed.tint : Color{0, 0, 0, 0},
                  .object = placed.object};
  if (const auto* sprite = dynamic_cast<const Sprite*>(placed.widget)) item.sprite = sprite->SpriteName();
  if (const auto* label = dynamic_cast<const Label*>(placed.widget)) item.text = label->Text();

  // An absent text or sprite does not equal "", so only one that is present but empty makes the
  // item blank. A blank item is still listed if it has a touch area; one outside the view or its
  // clip never is.
  const bool isBlank = item.color.a <= 0 || item.text == "" || item.sprite == "";
  const bool isOutside = bounds.Intersection(WholeView()).Intersection(placed.clip.value_or(bounds)).IsEmpty();
  if (isOutside || (isBlank && placed.area == nullptr)) return std::nullopt;
  return item;
}

}  // namespace

View View::Take() {
  View view{.scene = Shared<World>().SceneName(), .faults = Shared<Faults>().All()};
  const std::vector<Placed> scene = PlaceScene();
  const std::map<const TouchArea*, Vec2> tapPoints = TapPoints(scene);
  for (const Placed& placed : scene) {
    std::optional<Item> item = Describe(placed);
    if (!item) continue;
    const TouchArea* const area = placed.object->GetInParents<TouchArea>().Get();
    const auto point = tapPoints.find(area);
    // An object with its own area reports that area's point. Anything else borrows the point of
    // the area above it only if that takes taps, as a label does from its button. A null area is
    // never a key, so HasTap is not reached with one.
    if (point != tapPoints.end() && (area == placed.area || area->HasTap())) item->tap = point->second;
    view.items.push_back(std::move(*item));
  }
  return view;
}

}  // namespace skarnel
