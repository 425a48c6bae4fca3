#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/multiplayer/link.h"

namespace skarnel::platform {

// TCP, and TLS on request. All work happens inside Link::Poll, except name resolution, which runs in the background.
class TcpNetwork final : public Network {
 public:
  // Accepts exactly the certificate in the given PEM file; without one, the system's trust and the host name decide.
  explicit TcpNetwork(std::filesystem::path pinnedCertificate = {});

  std::unique_ptr<Link> Open(const std::string& host, int port) override;

 private:
  struct EventLoop;
  class TcpLink;

  std::filesystem::path m_pinnedCertificate;
  // Outlives the links, so that giving one up never waits for a name resolution that is still under way.
  std::shared_ptr<EventLoop> m_loop;
};

}  // namespace skarnel::platform
