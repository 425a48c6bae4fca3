/*
 * Measures and draws single lines with SDL_ttf, by splitting them into runs that one font can
 * draw. Width and Render share the same splitting and the same run widths, so what is measured
 * agrees with where pieces are placed. Fonts are opened on first use, one handle for each face,
 * and resized in place when another size is asked for. Emoji come from a font of fixed size, and
 * their measures and pictures are scaled to the text.
 */
#include "engine/render/fonts.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <span>

#include "engine/assets.h"
#include "engine/shared_state.h"
#include "engine/utf8.h"

namespace skarnel {
namespace {

// Indexed by Face, so the order must follow that enum.
constexpr std::array kFontFiles = {"body.ttf", "heavy.ttf", "title.ttf", "devanagari.ttf", "emoji.ttf"};
constexpr float kEmojiHeight = 1.1f;   // Of the text size.
constexpr float kEmojiAscent = 0.83f;  // The part of an emoji above the baseline.

bool IsDevanagari(char32_t c) { return (c >= 0x900 && c <= 0x97F) || (c >= 0xA8E0 && c <= 0xA8FF); }
// Joiners and variation selectors belong to the character before them.
bool IsJoining(char32_t c) { return c == 0x200C || c == 0x200D || c == 0x20E3 || (c >= 0xFE00 && c <= 0xFE0F); }

// Colour glyphs come with their colours already multiplied by alpha, which would give them dark edges.
void Unpremultiply(Picture& picture) {
  for (Picture::Pixel& pixel : std::span(picture.Data(), std::size_t(picture.Width()) * picture.Height())) {
    // Pixels with zero alpha are skipped, as the division needs a divisor. A channel of 64 at
    // alpha 128 becomes 127.
    for (int channel = 0; channel < 3 && pixel[3] != 0; ++channel) {
      pixel[channel] = static_cast<std::uint8_t>(std::min(255, pixel[channel] * 255 / pixel[3]));
    }
  }
}

}  // namespace

Fonts::Fonts() {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("cannot draw text: {}", TTF_GetError()));
}

Fonts::~Fonts() {
  // The fonts have to be closed before TTF_Quit shuts the library down.
  for (const OpenFont& open : m_fonts) TTF_CloseFont(open.font);
  TTF_Quit();
}

// The handle is shared by all sizes of a face: asking for another size changes the font behind a
// pointer received earlier. The pointer remains owned by m_fonts.
TTF_Font* Fonts::Font(Face face, int size) {
  // The emoji font holds pictures of one size, which are scaled afterwards.
  if (face == kEmoji) size = 1;
  OpenFont& open = m_fonts[face];
  if (open.font == nullptr) {
    const std::filesystem::path file = Shared<Assets>().Path("fonts") / kFontFiles[face];
    open.font = TTF_OpenFont(file.c_str(), size);
    if (open.font == nullptr)
      throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), TTF_GetError()));
    if (face != kEmoji) TTF_SetFontHinting(open.font, TTF_HINTING_LIGHT_SUBPIXEL);
    if (face == kDevanagari) TTF_SetFontScriptName(open.font, "Deva");
  } else if (open.size != size) {
    TTF_SetFontSize(open.font, size);
  }
  open.size = size;
  return open.font;
}

Fonts::Face Fonts::FaceFor(char32_t c, Face preferred, int size) {
  if (c < 0x80) return preferred;
  // Decided before looking at glyphs, so Devanagari text stays in one run even if the preferred
  // font has some of its letters.
  if (IsDevanagari(c)) return kDevanagari;
  for (const Face face : {preferred, kBody, kEmoji}) {
    if (TTF_GlyphIsProvided32(Font(face, size), c) != 0) return face;
  }
  // No font has the character, so it stays with the text around it instead of starting a new run.
  return preferred;
}

std::vector<Fonts::Run> Fonts::SplitIntoRuns(std::u32string_view line, Typeface typeface, int size) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool joins = !runs.empty() && IsJoining(line[i]);
    // The cast relies on the first three values of Face matching Typeface in order. A joiner at
    // the very start of a line has no run to join and is looked up like other characters.
    const Face face = joins ? runs.back().face : FaceFor(line[i], static_cast<Face>(typeface), size);
    if (runs.empty() || runs.back().face != face) {
      runs.push_back({face, line.substr(i, 1)});
    } else {
      // Runs are views into `line`, which must outlive them. The next character lies directly
      // behind the run in memory, so a longer view takes it in.
      runs.back().text = {runs.back().text.data(), runs.back().text.size() + 1};
    }
  }
  return runs;
}

// If the emoji font were 110 pixels high, size 50 would give 1.1 * 50 / 110 = 0.5.
float Fonts::EmojiScale(int size) {
  return kEmojiHeight * static_cast<float>(size) / static_cast<float>(TTF_FontHeight(Font(kEmoji, size)));
}

float Fonts::RunWidth(const Run& run, int size) {
  int width = 0;
  TTF_SizeUTF8(Font(run.face, size), EncodeUtf8(run.text).c_str(), &width, nullptr);
  // Whole pixels, so that the next run starts on one.
  return std::round(static_cast<float>(width) * (run.face == kEmoji ? EmojiScale(size) : 1));
}

float Fonts::Width(std::u32string_view line, Typeface typeface, int size) {
  float width = 0;
  for (const Run& run : SplitIntoRuns(line, typeface, size)) width += RunWidth(run, size);
  return width;
}

std::vector<Fonts::Piece> Fonts::Render(std::u32string_view line, Typeface typeface, int size) {
  std::vector<Piece> pieces;
  float x = 0;
  for (const Run& run : SplitIntoRuns(line, typeface, size)) {
    TTF_Font* const font = Font(run.face, size);
    // White letters can be tinted later by multiplication. If rendering fails there is no picture:
    // the piece is left out, but x still moves on.
    auto picture =
        Picture::FromSurface(TTF_RenderUTF8_Blended(font, EncodeUtf8(run.text).c_str(), {255, 255, 255, 255}));
    if (picture && run.face == kEmoji) {
      Unpremultiply(*picture);
      // Adding a half makes the casts below round to the nearest pixel instead of down.
      const Vec2 scaled = picture->Size() * EmojiScale(size) + 0.5f;
      pieces.push_back({picture->Scaled(static_cast<int>(scaled.x), static_cast<int>(scaled.y)),
                        {x, -std::round(scaled.y * kEmojiAscent)},
                        true});
    } else if (picture) {
      // With y down and the baseline at 0, the top of the letters lies one ascent above it, hence
      // the minus.
      pieces.push_back({std::move(*picture), {x, -TTF_FontAscent(font)}, false});
    }
    x += RunWidth(run, size);
  }
  return pieces;
}

}  // namespace skarnel
