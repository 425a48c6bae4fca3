#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace skarnel {

// A box that the pointer can hit, and that hides whatever lies under it. It follows rotation and scale, and ranks as
// its object's widget is drawn. Disable the component to let touches through.
class TouchArea : public Component {
 public:
  // Without a size it covers the object's widget.
  TouchArea() = default;
  explicit TouchArea(Vec2 size) { SetRect(Rect::Centred(Vec2(0), size)); }

  void SetRect(const Rect& rect) { m_rect = rect; }
  Rect LocalRect() const;
  bool Overlaps(const TouchArea& other) const;

  // The handler is dropped when its owner is gone.
  void AddTap(Ref<Component> owner, std::function<void()> handler);
  bool HasTap() const { return !m_taps.empty(); }
  void Tap();

  // A press that travels further than this is a drag and no tap.
  float TapSlop() const { return m_tapSlop; }
  void SetTapSlop(float units) { m_tapSlop = units; }

  bool IsPressed() const { return m_isPressed; }
  void SetPressed(bool pressed) { SetVisibly(m_isPressed, pressed); }

  // Overlaps are looked for once per frame, among the live areas that report them.
  void ReportOverlaps();
  std::function<void(Ref<TouchArea> other)> onOverlapStay;
  std::function<void(Ref<TouchArea> other)> onOverlapExit;

 private:
  struct TapHandler {
    Ref<Component> owner;
    std::function<void()> call;
  };

  std::optional<Rect> m_rect;
  std::vector<TapHandler> m_taps;
  float m_tapSlop = std::numeric_limits<float>::max();
  bool m_isPressed = false;
};

// A touch area that shows its state: it sinks while it is pressed, and fades while it is disabled.
class Button final : public TouchArea {
 public:
  using TouchArea::TouchArea;
};

// Adds a tap handler to the object's touch area: BindTap(m_OkButton, this, &Popup::OkButtonOnTap).
template <class Script, class Handler>
void BindTap(Ref<Object> target, Script* script, Handler handler) {
  target->Get<TouchArea>()->AddTap(script, [script, handler] {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      (script->*handler)();
    } else {
      handler();
    }
  });
}

}  // namespace skarnel
