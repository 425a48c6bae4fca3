/*
 * Flattens the object tree into a sorted list that serves both drawing and touch. Placer walks
 * down from the root, handing each child a copy of its parent's transforms, tint, clip and rank,
 * and records objects with a live widget or touch area. DrawScene goes through the list from back
 * to front, TopmostAt from front to back, so a touch meets what is drawn on top first.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <ranges>

#include "engine/faults.h"
#include "engine/render/canvas.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "engine/ui/panel.h"

namespace skarnel {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f};
constexpr float kDisabledAlpha = 0.45f;

// Compared in the order of the fields: depth only decides within one panel, and a layer outweighs
// everything else.
struct Rank {
  DrawLayer layer = DrawLayer::kDefault;
  int order = 0;
  int panel = 0;
  int depth = 0;
  auto operator<=>(const Rank&) const = default;
};

struct Ranked {
  Rank rank;
  Placed placed;
};

template <class T>
T* LiveComponent(const Object& object) {
  T* const component = object.Get<T>().Get();
  return component != nullptr && component->IsLive() ? component : nullptr;
}

void ShowButtonState(const Button& button, Placed& placed) {
  if (!button.IsEnabled()) {
    placed.tint.a *= kDisabledAlpha;
  } else if (button.IsPressed()) {
    placed.tint = placed.tint * kPressedTint;
    // Only `drawn` shrinks. Touches are tested against toWorld, so the area does not slip away
    // from a finger at its rim.
    placed.drawn = placed.drawn * Transform::From(Vec2(0), 0, Vec2(kPressedScale));
  }
}

class Placer {
 public:
  // `state` comes in as the parent's, and becomes this object's.
  void Visit(Object& object, Ranked state) {
    if (!object.IsActive()) return;
    Placed& placed = state.placed;
    const Transform local = object.LocalTransform();
    placed.toWorld = placed.toWorld * local;
    placed.drawn = placed.drawn * local;
    placed.tint.a *= object.Alpha();
    // Returning here drops the whole subtree, for touches as well, and keeps transforms that
    // cannot be inverted out of IsHitBy.
    if (placed.tint.a <= 0 || placed.toWorld.IsCollapsed()) return;
    if (const Panel* panel = LiveComponent<Panel>(object)) Enter(*panel, state);
    if (placed.clip && placed.clip->IsEmpty()) return;
    // Applied before the children are visited, so a button's label fades or shrinks with it.
    if (const Ref<Button> button = object.Get<Button>()) ShowButtonState(*button, placed);

    placed.object = &object;
    placed.widget = LiveComponent<Widget>(object);
    placed.area = LiveComponent<TouchArea>(object);
    state.rank.depth = placed.widget != nullptr ? placed.widget->Depth() : 0;
    if (placed.widget != nullptr || placed.area != nullptr) m_found.push_back(state);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.ChildAt(i), state);
  }

  std::vector<Placed> Sorted() {
    // Stable, so that equal ranks keep the order of the walk: parents below children, earlier
    // siblings below later ones.
    std::ranges::stable_sort(m_found, {}, &Ranked::rank);
    const auto placed = m_found | std::views::transform(&Ranked::placed);
    return {placed.begin(), placed.end()};
  }

 private:
  void Enter(const Panel& panel, Ranked& state) {
    // A nested panel cannot sink below its parent's layer, and orders add up: 3 inside 2 gives 5.
    // The running number keeps panels of equal layer and order apart, with the later one on top.
    state.rank = {std::max(state.rank.layer, panel.Layer()), state.rank.order + panel.Order(), ++m_panelCount};
    if (!panel.Clip()) return;
    const Rect clip = state.placed.toWorld.Bounds(*panel.Clip());
    state.placed.clip = state.placed.clip ? state.placed.clip->Intersection(clip) : clip;
  }

  std::vector<Ranked> m_found;
  int m_panelCount = 0;
};

}  // namespace

bool Placed::IsHitBy(Vec2 point) const {
  return area != nullptr && (!clip || clip->Contains(point)) && area->LocalRect().Contains(toWorld.Invert(point));
}

std::vector<Placed> PlaceScene() {
  Placer placer;
  placer.Visit(Shared<World>().Root(), {});
  return placer.Sorted();
}

Ref<TouchArea> TopmostAt(const std::vector<Placed>& scene, Vec2 point) {
  for (const Placed& placed : scene | std::views::reverse) {
    if (placed.IsHitBy(point)) return placed.area;
  }
  return {};
}

void DrawScene(Canvas& canvas) {
  const Transform toPixels = Shared<Screen>().ToPixels();
  for (const Placed& placed : PlaceScene()) {
    if (placed.widget == nullptr) continue;
    const Color color = placed.widget->GetColor() * placed.tint;
    if (color.a <= 0) continue;
    // Set for each widget, also to none, so that the clip of the one before does not carry over.
    canvas.SetClip(placed.clip ? std::optional(toPixels.Bounds(*placed.clip)) : std::nullopt);
    Guarded(placed.object->Name(), [&] { placed.widget->Draw(canvas, toPixels * placed.drawn, color); });
  }
}

}  // namespace skarnel
