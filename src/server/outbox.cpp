/*
 * Queues lines for one connection until Take empties the box, and reports through callbacks when
 * there is something to fetch or too much waiting.
 */
#include "server/outbox.h"

#include <utility>

namespace skarnel::server {

Outbox::Outbox(std::function<void()> onNews, std::function<void()> onFull)
    : m_onNews(std::move(onNews)), m_onFull(std::move(onFull)) {}

void Outbox::SendLine(std::string line) {
  if (m_sealed) return;
  m_bytes += line.size();
  if (m_bytes > kMaxBytes) return m_onFull();
  m_lines.push_back(std::move(line));
  // Only the first line is news; later ones join it silently until the next Take.
  if (m_lines.size() == 1) m_onNews();
}

std::vector<std::string> Outbox::Take() {
  m_bytes = 0;
  return std::exchange(m_lines, {});
}

std::string ExtensionLine(std::string_view room, const protocol::Object& params, protocol::SERVER_COMMAND command) {
  protocol::Object event{{"ev", protocol::ev::kExtension}, {"cmd", std::to_string(command)}};
  // The home screen goes out as a JSON null, not as an empty string.
  event.Put("room", room.empty() ? protocol::Value(nullptr) : protocol::Value(room));
  return event.Put("params", params).Dump();
}

}  // namespace skarnel::server
