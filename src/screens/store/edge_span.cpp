/*
 * Works out the widget's height and centre from the screen's size again on each update, so a
 * resized window needs no call from outside.
 */
#include "screens/store/edge_span.h"

#include "engine/scene/screen.h"
#include "engine/shared_state.h"
#include "engine/ui/widget.h"

namespace skarnel {

void EdgeSpan::SetOffsets(float bottom, float top) {
  m_bottom = bottom;
  m_top = top;
  Place();
}

void EdgeSpan::Place() {
  const Ref<Widget> widget = Owner()->Get<Widget>();
  // With offsets 40 and -300 in a view 1280 high, the height is 940 and the centre lies at -130.
  const float height = Shared<Screen>().Size().y + m_top - m_bottom;
  widget->SetSize({widget->Width(), height});
  Owner()->SetPosition({Owner()->Position().x, (m_top + m_bottom) / 2});
  if (head) head->SetPosition({0, height / 2});
  if (foot) foot->SetPosition({0, -height / 2});
}

}  // namespace skarnel
