#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/object.h"

namespace skarnel::protocol {

// Limits of one line, without its line break.
inline constexpr std::size_t kMaxLineToServer = 4 * 1024;
inline constexpr std::size_t kMaxLineToClient = 64 * 1024;
inline constexpr int kMaxDepth = 16;

// JSON from a peer, also where it travels inside a text. Broken JSON, invalid UTF-8 and more than kMaxDepth objects
// and arrays inside one another throw MalformedMessage.
Json ParseJson(std::string_view text);

// One message: a line that holds a JSON object. Object::Dump is the way back.
Object ParseLine(std::string_view line);

// Cuts a stream of bytes into lines. Take every line after each Append, and the buffer stays bounded.
class LineReader {
 public:
  explicit LineReader(std::size_t maxLine) : m_maxLine(maxLine) {}

  void Append(std::string_view bytes);
  // The next whole line, without its line break. Throws MalformedMessage as soon as a line is known to be too long.
  std::optional<std::string> Next();

 private:
  std::size_t m_maxLine;
  std::string m_buffer;
  std::size_t m_start = 0;
};

}  // namespace skarnel::protocol
