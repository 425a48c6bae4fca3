#pragma once

#include "engine/ui/sprite.h"

namespace skarnel::clash {

// A frame round a part of the board's height, with a marker that can run along its line. Its object is its sprite's.
class ResultBracket final : public Component {
 public:
  // From the sprite's edge to its line.
  static constexpr Vec2 kMargin{15, 10};

  // Where the line runs when the frame is fully open, in the parent's space.
  Rect fullLine;
  Ref<Object> fx_ClashWinAnim;

  // 0 is the bottom of the full frame, and 1 its top.
  void SetAnchors(float bottom, float top);
  void SetBottomAnchor(float bottom) { SetAnchors(bottom, m_top); }
  void SetTopAnchor(float top) { SetAnchors(m_bottom, top); }
  // The line's top right corner, from the frame's middle.
  Vec2 Corner() const { return Owner()->Get<Sprite>()->Size() / 2.0f - kMargin; }

 private:
  float m_bottom = 0;
  float m_top = 1;
};

}  // namespace skarnel::clash
