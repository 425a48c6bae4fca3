#pragma once

#include <string>
#include <string_view>

namespace skarnel {

// Bytes that are not UTF-8 become replacement characters.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace skarnel
