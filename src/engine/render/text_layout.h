#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/fonts.h"

namespace skarnel {

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  Typeface typeface = Typeface::kBody;
  float size = 28;
  Color color;
  Align align = Align::kCentre;
  // Whether a long line is broken. Line feeds always break.
  bool wraps = false;
  // For a short figure that must be read whole: at the least size it is narrowed a little rather than cut.
  bool squeezes = false;

  bool operator==(const TextStyle&) const = default;
};

// A text drawn at its real pixel size.
struct TextBlock {
  struct Piece {
    std::shared_ptr<const Picture> picture;
    Rect rect;  // In pixels from the block's top left, y up.
    bool isColoured;
  };

  std::vector<Piece> pieces;
  Vec2 size{0};
  // In pixels, and narrower only for a squeezed figure or a single letter that is wider than the box.
  float letterSize = 0;
  // The lines as printed, with their breaks and any ellipsis.
  std::string text;
};

// Fits the text into the box (units; a side of 0 is unbounded). It shrinks as far as it stays legible, at least 20
// units; then it takes more lines where the box has room for them, and as a last resort ends in an ellipsis.
TextBlock LayOutText(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit);

}  // namespace skarnel
