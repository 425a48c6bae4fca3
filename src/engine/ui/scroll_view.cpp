/*
 * Moves the content vertically by an offset that MoveTo keeps within bounds and in step with the
 * content's position. A drag sets the offset directly and measures a speed, while the wheel only
 * adds speed. Update turns that speed into a slowing glide once no drag holds the content, then
 * places the thumb.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "engine/ui/panel.h"

namespace skarnel {
namespace {

constexpr float kFriction = 9;  // A glide covers its speed divided by this.
constexpr float kRestSpeed = 8;
constexpr float kUnitsPerNotch = 110;
constexpr float kShortestThumb = 48;
constexpr float kEndMargin = 8;

}  // namespace

Rect ScrollView::View() const { return Owner()->Get<Panel>()->Clip().value_or(Rect()); }

float ScrollView::MaxOffset() const {
  const std::optional<Rect> bounds = ContentBounds(*content);
  if (!bounds) return 0;
  // Taking m_offset away gives the unscrolled position, so the result does not depend on
  // scrolling. With the view's bottom at -300 and the content's at -700 before scrolling, 400 is
  // hidden and the maximum is 408.
  const float hidden = View().min.y - (content->Position().y - m_offset + bounds->min.y);
  return hidden > 0.5f ? hidden + kEndMargin : 0;
}

void ScrollView::ScrollTo(float offset) {
  m_speed = 0;
  MoveTo(offset, MaxOffset());
}

void ScrollView::MoveTo(float offset, float maxOffset) {
  const float bounded = std::clamp(offset, 0.0f, maxOffset);
  // Reaching either end stops the glide.
  if (bounded != offset) m_speed = 0;
  content->SetPosition(content->Position() + Vec2(0, bounded - std::exchange(m_offset, bounded)));
}

void ScrollView::Drag(Vec2 from, Vec2 to) {
  // The offset is worked out from the start of the drag and not summed up, so from must stay the
  // same point until EndDrag.
  if (!std::exchange(m_isDragging, true)) m_dragStartOffset = m_offset;
  const float before = m_offset;
  MoveTo(m_dragStartOffset + Owner()->ToLocal(to).y - Owner()->ToLocal(from).y, MaxOffset());
  const float seconds = Shared<Clock>().RealDelta();
  // Half of the old speed is kept on each call, so a pointer that rests before release leaves
  // little glide: 800, 400, 200.
  if (seconds > 0) m_speed = Lerp(m_speed, (m_offset - before) / seconds, 0.5f);
}

void ScrollView::TurnWheel(float notches) { m_speed -= notches * kUnitsPerNotch * kFriction; }

void ScrollView::Update() {
  const float maxOffset = MaxOffset();
  if (!m_isDragging) {
    const float slowed = m_speed * std::exp(-kFriction * Shared<Clock>().Delta());
    // The exact distance covered under exponential slowing, which makes a glide equally long at
    // any frame rate.
    const float glide = (m_speed - slowed) / kFriction;
    m_speed = std::abs(slowed) < kRestSpeed ? 0 : slowed;
    MoveTo(m_offset + glide, maxOffset);
  }
  if (barTrack) PlaceThumb(maxOffset);
  if (m_speed != 0 && !m_isDragging && !Shared<Clock>().IsPaused()) Shared<World>().WantFrame();
}

void ScrollView::OnDisable() {
  m_isDragging = false;
  m_speed = 0;
}

void ScrollView::PlaceThumb(float maxOffset) {
  barTrack->Owner()->SetAlpha(maxOffset > 0 ? 1 : 0);
  // Also keeps the division by maxOffset below from meeting 0.
  if (maxOffset <= 0) return;
  const float view = View().Size().y;
  const float length = std::max(kShortestThumb, barTrack->Height() * view / (view + maxOffset));
  barThumb->SetSize({barThumb->Width(), length});
  // Counts from the track's middle: a track of 400 with a thumb of 200 goes from 100 at the top to
  // -100 at the end.
  barThumb->Owner()->SetPosition({0, (barTrack->Height() - length) * (0.5f - m_offset / maxOffset)});
}

}  // namespace skarnel
