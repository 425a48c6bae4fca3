#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/net/certificate.h"
#include "server/server.h"

namespace skarnel::server {

// Puts a server core on the network, in one thread: sockets, TLS and the real clock.
class TlsFront {
 public:
  struct Options {
    std::string host;
    int port = 0;  // 0 takes any free one.
    CertificateFiles certificate;
    std::size_t maxConnections = 0;
  };

  // Listens at once, or throws.
  TlsFront(Server& core, const Options& options);
  ~TlsFront();

  // HOST:PORT.
  std::string Address() const;

  // Serves until SIGTERM or SIGINT. It then tells the core nothing more, so nobody loses a stake for leaving.
  void Run();

 private:
  class Loop;
  std::unique_ptr<Loop> m_loop;
};

}  // namespace skarnel::server
