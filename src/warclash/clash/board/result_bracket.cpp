/*
 * Sizes the frame as a share of its full line: with y from -100 to 100, anchors 0 and 0.6 give a
 * line from -100 to 20.
 */
#include "warclash/clash/board/result_bracket.h"

namespace skarnel::clash {

void ResultBracket::SetAnchors(float bottom, float top) {
  m_bottom = bottom;
  m_top = top;
  Rect line = fullLine;
  line.min.y = Lerp(fullLine.min.y, fullLine.max.y, bottom);
  line.max.y = Lerp(fullLine.min.y, fullLine.max.y, top);
  Owner()->SetPosition(line.Centre());
  Owner()->Get<Sprite>()->SetSize(line.Size() + kMargin * 2.0f);
}

}  // namespace skarnel::clash
