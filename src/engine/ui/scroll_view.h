#pragma once

#include "engine/ui/widget.h"

namespace skarnel {

// Scrolls its content up and down by drag and wheel, inside the clip of its object's panel.
class ScrollView final : public Component {
 public:
  Ref<Object> content;
  // Optional: a track as tall as the view, with a thumb as its child. It is hidden while everything fits.
  Ref<Widget> barTrack;
  Ref<Widget> barThumb;

  // How far the content has moved up from where the layout put it, from 0 to MaxOffset.
  float Offset() const { return m_offset; }
  float MaxOffset() const;
  void ScrollTo(float offset);
  // True from the moment the player moves it, by drag or wheel, until it has come to rest.
  bool IsMovedByPlayer() const { return m_isDragging || m_speed != 0; }

  bool IsDragging() const { return m_isDragging; }
  void Drag(Vec2 from, Vec2 to);
  void EndDrag() { m_isDragging = false; }
  void TurnWheel(float notches);

 private:
  void Update() override;
  void OnDisable() override;
  void MoveTo(float offset, float maxOffset);
  void PlaceThumb(float maxOffset);
  Rect View() const;

  float m_offset = 0;
  float m_speed = 0;
  float m_dragStartOffset = 0;
  bool m_isDragging = false;
};

}  // namespace skarnel
