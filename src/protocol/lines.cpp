#include "protocol/lines.h"

namespace skarnel::protocol {

Json ParseJson(std::string_view text) {
  // The parser takes a zero byte for the end of its input, and would overlook whatever follows.
  if (text.find('\0') != std::string_view::npos) throw MalformedMessage("the message is not JSON");
  // Copying and printing a value recurse, so depth is refused before the value exists.
  // `depth` counts the containers around an event, so one that opens is a level deeper than its own event says.
  const auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (depth + (opens ? 1 : 0) > kMaxDepth) throw MalformedMessage("the message is nested too deeply");
    return true;
  };
  // The parser's own errors quote the input, which may hold a token.
  Json json = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw MalformedMessage("the message is not JSON");
  return json;
}

Object ParseLine(std::string_view line) { return Object::FromJson(ParseJson(line)); }

void LineReader::Append(std::string_view bytes) {
  m_buffer.erase(0, m_start);
  m_start = 0;
  m_buffer.append(bytes);
}

std::optional<std::string> LineReader::Next() {
  const std::size_t end = m_buffer.find('\n', m_start);
  const bool complete = end != std::string::npos;
  const std::size_t length = (complete ? end : m_buffer.size()) - m_start;
  if (length > m_maxLine) throw MalformedMessage("the line is too long");
  if (!complete) return std::nullopt;

  std::string line = m_buffer.substr(m_start, length);
  m_start = end + 1;
  return line;
}

}  // namespace skarnel::protocol
