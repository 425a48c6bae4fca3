#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/object.h"
#include "protocol/wire.h"

namespace skarnel::server {

// The lines that wait for one connection. Sending never fails and never calls back into a table.
class Outbox {
 public:
  static constexpr std::size_t kMaxBytes = 256 * 1024;

  // `onNews` is told when the first line arrives in an empty box, `onFull` when the reader has fallen too far behind.
  Outbox(std::function<void()> onNews, std::function<void()> onFull);

  void Send(const protocol::Object& event) { SendLine(event.Dump()); }
  void SendLine(std::string line);
  std::vector<std::string> Take();

  // Drops whatever is sent from now on.
  void Seal() { m_sealed = true; }

 private:
  std::function<void()> m_onNews;
  std::function<void()> m_onFull;
  std::vector<std::string> m_lines;
  std::size_t m_bytes = 0;
  bool m_sealed = false;
};

// The line of an extension response. An empty `room` stands for the home screen.
std::string ExtensionLine(std::string_view room, const protocol::Object& params,
                          protocol::SERVER_COMMAND command = protocol::ON_SERVER_GAME_MESSAGE);

}  // namespace skarnel::server
