/*
 * Converts between UTF-8 and code points; malformed input does not stop the decoding.
 */
#include "engine/utf8.h"

#include <array>
#include <bit>

namespace skarnel {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
// The smallest character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, 0x10000};
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits give the length: none for ASCII, one for a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) {
      characters += lead;
      continue;
    }
    char32_t c = lead & (0x7FU >> length);
    int read = 1;
    // A byte that does not continue the sequence stays unread and becomes the next lead.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) c = c << 6 | (text[i++] & 0x3F);
    // The length tests come first to keep the index inside the table. The last one refuses
    // overlong forms such as C0 80.
    const bool isWhole = length >= 2 && length <= 4 && read == length && c >= kFirstOfLength[length - 1];
    characters += isWhole && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF) ? c : kReplacement;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    int extra = 3;
    while (c < kFirstOfLength[extra]) --extra;
    // The cast below keeps the low byte: with two extra bytes, 0x1FE0 becomes 0xE0.
    const unsigned marker = extra == 0 ? 0 : 0xFF00U >> (extra + 1);
    text += static_cast<char>(marker | c >> (6 * extra));
    while (extra-- > 0) text += static_cast<char>(0x80 | (c >> (6 * extra) & 0x3F));
  }
  return text;
}

}  // namespace skarnel
