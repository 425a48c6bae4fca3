#include "engine/render/text_layout.h"

#include <cmath>
#include <limits>
#include <ranges>

#include "engine/shared_state.h"
#include "engine/utf8.h"

namespace skarnel {
namespace {

constexpr float kSmallestSize = 20;
constexpr float kNarrowest = 0.72f;
constexpr float kLineHeight = 1.28f;
// How far the baseline lies below the middle of a line, so that capitals look centred.
constexpr float kBaselineDrop = 0.36f;
// More than any screen can show; it bounds the work that a text from outside can cause.
constexpr std::size_t kLongestParagraph = 600;
constexpr float kUnbounded = std::numeric_limits<float>::max();

class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit)
      : m_style(style),
        m_box(box.x > 0 ? box.x * pixelsPerUnit : kUnbounded, box.y > 0 ? box.y * pixelsPerUnit : kUnbounded) {
    for (const char32_t c : DecodeUtf8(text)) {
      if (c == U'\n') {
        m_paragraphs.emplace_back();
      } else if (m_paragraphs.back().size() < kLongestParagraph) {
        m_paragraphs.back() += IsControlCharacter(c) ? U' ' : c;
      }
    }
    const auto pixels = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); };
    // Rounded up, so that no window's scale takes letters below the least size.
    m_smallest = std::max(1, static_cast<int>(std::ceil(std::min(style.size, kSmallestSize) * pixelsPerUnit - 0.01f)));
    m_largest = std::max(pixels(style.size), m_smallest);
    // Never smaller than legible: a text that does not fit on one line even so takes two where the box has room
    // for them, and ends in an ellipsis where it has not.
    if (!Shrink() && !m_style.wraps && !m_style.squeezes && MostLines(m_smallest) > 1) {
      m_style.wraps = true;
      m_mayBreakWords = true;
      Shrink();
    }
    CutToBox();
  }

  TextBlock Render() const {
    const float widest = WidestLine();
    const float narrowing = widest > m_box.x ? m_box.x / widest : 1;
    TextBlock block{.size = {widest * narrowing, LineHeight() * static_cast<float>(m_lines.size())},
                    .letterSize = static_cast<float>(m_size) * narrowing};
    float baseline = std::round(LineHeight() / 2 + kBaselineDrop * static_cast<float>(m_size));
    for (const std::u32string& line : m_lines) {
      block.text += (block.text.empty() ? "" : "\n") + EncodeUtf8(line);
      const float left = std::round((widest - Width(line)) * static_cast<float>(m_style.align) / 2);
      for (Fonts::Piece& piece : m_fonts.Render(line, m_style.typeface, m_size)) {
        const Vec2 topLeft((left + piece.offset.x) * narrowing, -baseline - piece.offset.y);
        const Vec2 size = piece.picture.Size() * Vec2(narrowing, 1);
        block.pieces.push_back({std::make_shared<const Picture>(std::move(piece.picture)),
                                {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)},
                                piece.isColoured});
      }
      baseline += LineHeight();
    }
    return block;
  }

 private:
  float Width(std::u32string_view line) const { return m_fonts.Width(line, m_style.typeface, m_size); }
  static float LineHeight(int size) { return std::round(kLineHeight * static_cast<float>(size)); }
  float LineHeight() const { return LineHeight(m_size); }
  std::size_t MostLines(int size) const {
    return static_cast<std::size_t>(std::clamp(m_box.y / LineHeight(size), 1.0f, 1000.0f));
  }
  std::size_t MostLines() const { return MostLines(m_size); }

  // From the style's size down to the smallest, until the lines fit.
  bool Shrink() {
    for (m_size = m_largest; !BreakLines();) {
      if (m_size <= m_smallest) return false;
      m_size = std::max(m_smallest, m_size - 1 - m_size / 24);
    }
    return true;
  }

  float WidestLine() const {
    float widest = 0;
    for (const std::u32string& line : m_lines) widest = std::max(widest, Width(line));
    return widest;
  }

  // The most characters that fit the width; at least one.
  std::size_t FittingLength(std::u32string_view text, float width) const {
    const auto lengths = std::views::iota(std::size_t{1}, text.size() + 1);
    const auto tooLong =
        std::ranges::partition_point(lengths, [&](auto n) { return Width(text.substr(0, n)) <= width; });
    return std::max<std::size_t>(tooLong - lengths.begin(), 1);
  }

  // Gives whether the lines fit the box without a broken word.
  bool BreakLines() {
    m_lines.clear();
    bool wordsAreWhole = true;
    for (std::u32string_view rest : m_paragraphs) {
      while (m_style.wraps && rest.size() > 1 && Width(rest) > m_box.x) {
        const std::size_t length = FittingLength(rest, m_box.x);
        const std::size_t space = rest.rfind(U' ', length);
        const bool atSpace = space != std::u32string_view::npos && space > 0;
        wordsAreWhole = wordsAreWhole && atSpace;
        m_lines.emplace_back(rest.substr(0, atSpace ? space : length));
        rest.remove_prefix(atSpace ? space + 1 : length);
      }
      m_lines.emplace_back(rest);
    }
    return (wordsAreWhole || m_mayBreakWords) && m_lines.size() <= MostLines() && WidestLine() <= m_box.x;
  }

  void CutToBox() {
    if (m_lines.size() > MostLines()) {
      m_lines.resize(MostLines());
      m_lines.back() += U'…';
    }
    const float widest = m_style.squeezes ? m_box.x / kNarrowest : m_box.x;
    for (std::u32string& line : m_lines) {
      if (Width(line) <= widest) continue;
      line.resize(FittingLength(line, widest - Width(U"…")));
      while (line.size() > 1 && line.back() == U' ') line.pop_back();
      line += U'…';
    }
  }

  Fonts& m_fonts = Shared<Fonts>();
  TextStyle m_style;
  Vec2 m_box;
  int m_size = 1;
  int m_largest = 1;
  int m_smallest = 1;
  // A line may break inside a word that is too long for it.
  bool m_mayBreakWords = false;
  std::vector<std::u32string> m_paragraphs{1};
  std::vector<std::u32string> m_lines;
};

}  // namespace

TextBlock LayOutText(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit) {
  return text.empty() ? TextBlock() : Typesetter(text, style, box, pixelsPerUnit).Render();
}

}  // namespace skarnel
