#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/watched_socket.h"

namespace skarnel::platform {

// One connection that carries lines. No call blocks; destroying it hangs up.
class Link {
 public:
  enum class State {
    Connecting,
    Unreachable,
    Open,
    Encrypting,
    Encrypted,
    Untrusted,  // The encryption set-up failed. Nothing travels any more, but neither end has hung up yet.
    Closed,
  };

  virtual ~Link() = default;

  // Does a bounded amount of whatever work is ready.
  virtual void Poll() = 0;
  virtual State CurrentState() const = 0;
  // Why the link is unreachable, untrusted or closed.
  virtual std::string Error() const = 0;

  virtual void StartEncryption() = 0;
  // Lines go in and come out without their line break. What arrived before the link closed can still be received.
  virtual void Send(std::string_view line) = 0;
  virtual std::optional<std::string> Receive() = 0;

  // Whether Poll must run in every frame, because its work cannot be waited on. One in memory needs no polling.
  virtual bool NeedsPolling() const { return true; }
  // The socket whose readiness means that Poll has work, while the link is waiting on one.
  virtual std::optional<WatchedSocket> SocketToWatch() const { return std::nullopt; }
};

// The way to the table server. The application provides one: a TcpNetwork, or a MemoryNetwork of its own.
class Network {
 public:
  virtual ~Network() = default;
  virtual std::unique_ptr<Link> Open(const std::string& host, int port) = 0;
};

}  // namespace skarnel::platform
