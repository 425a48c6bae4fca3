#pragma once

#include <memory>

#include "platform/multiplayer/memory_network.h"
#include "server/server.h"

namespace skarnel {

// The table server inside the game. It starts with the first connection, and its time is the game's.
class EmbeddedServer final : public platform::MemoryNetwork {
 public:
  explicit EmbeddedServer(server::ServerOptions options);

  server::Server& Core();

 private:
  std::unique_ptr<platform::MemoryPeer> Accept() override;
  void Step();
  std::optional<double> SecondsToNextStep();

  server::ServerOptions m_options;
  std::shared_ptr<server::Server> m_core;
  int m_faultsReported = 0;
};

}  // namespace skarnel
