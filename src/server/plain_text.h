#pragma once

#include <cstddef>
#include <string_view>

namespace skarnel::server {

// Whether valid UTF-8 is fit to show to other players: 1 to `maxCharacters` code points, none a control character.
inline bool IsPlainText(std::string_view text, std::size_t maxCharacters) {
  std::size_t characters = 0;
  unsigned char previous = 0;
  for (const unsigned char byte : text) {
    const bool upperControl = previous == 0xC2 && byte < 0xA0;
    if (byte < 0x20 || byte == 0x7F || upperControl) return false;
    if ((byte & 0xC0) != 0x80) ++characters;
    previous = byte;
  }
  return characters >= 1 && characters <= maxCharacters;
}

}  // namespace skarnel::server
