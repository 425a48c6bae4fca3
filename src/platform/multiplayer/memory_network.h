#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/multiplayer/link.h"

namespace skarnel::platform {

// The server's end of one connection inside this process. It is destroyed when the client hangs up.
class MemoryPeer {
 public:
  virtual ~MemoryPeer() = default;

  // A line from the client, without its line break.
  virtual void Deliver(std::string_view line) = 0;
  // The next line for the client.
  virtual std::optional<std::string> NextLine() = 0;
  // The server has hung up. The client still takes the lines that are waiting.
  virtual bool IsClosed() const = 0;
};

// A network whose server lives in this process. Nothing leaves it, so the encryption set-up always succeeds.
class MemoryNetwork : public Network {
 public:
  std::unique_ptr<Link> Open(const std::string& host, int port) final;

 protected:
  // Null refuses the connection.
  virtual std::unique_ptr<MemoryPeer> Accept() = 0;
};

}  // namespace skarnel::platform
