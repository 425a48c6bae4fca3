#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

struct _TTF_Font;

namespace skarnel {

enum class Typeface { kBody, kHeavy, kTitle };

// Measures and draws single lines, falling back to other fonts for Devanagari and emoji: Shared<Fonts>().
// Everything here is in pixels, with y down.
class Fonts {
 public:
  struct Piece {
    Picture picture;
    Vec2 offset;  // Of its top left, from the start of the baseline.
    bool isColoured;
  };

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  float Width(std::u32string_view line, Typeface typeface, int size);
  // White, apart from emoji.
  std::vector<Piece> Render(std::u32string_view line, Typeface typeface, int size);

 private:
  enum Face { kBody, kHeavy, kTitle, kDevanagari, kEmoji, kFaceCount };
  struct Run {
    Face face;
    std::u32string_view text;
  };
  struct OpenFont {
    _TTF_Font* font = nullptr;
    int size = 0;
  };

  _TTF_Font* Font(Face face, int size);
  Face FaceFor(char32_t c, Face preferred, int size);
  std::vector<Run> SplitIntoRuns(std::u32string_view line, Typeface typeface, int size);
  float RunWidth(const Run& run, int size);
  float EmojiScale(int size);

  std::array<OpenFont, kFaceCount> m_fonts;
};

}  // namespace skarnel
