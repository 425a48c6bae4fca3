/*
 * Places objects at the view's edges and fits widgets to its size, following later changes of the
 * screen in Update.
 */
#include "engine/ui/anchor.h"

#include "engine/scene/screen.h"
#include "engine/shared_state.h"
#include "engine/ui/widget.h"

namespace skarnel {

void Anchor::SetOffset(Vec2 offset) {
  m_offset = offset;
  Place();
}

void Anchor::Place() {
  // The edge is -1 or 1: in a view 1280 high, the top is at y = 640 and the bottom at -640.
  Owner()->SetPosition(m_offset + Vec2(0, static_cast<float>(m_edge) * Shared<Screen>().Size().y / 2));
}

void Stretch::OnEnable() {
  m_view = Shared<Screen>().Size();
  const Ref<Widget> widget = Owner()->Get<Widget>();
  widget->SetSize({m_view.x, m_axes == Axes::kBoth ? m_view.y : widget->Height()});
}

void Stretch::Update() {
  if (m_view != Shared<Screen>().Size()) OnEnable();
}

}  // namespace skarnel
