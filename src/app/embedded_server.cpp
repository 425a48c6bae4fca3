/*
 * Runs the multiplayer server inside the game and hands its clients connections in memory. The
 * first connection creates the server; after that a frame hook advances it by the game clock's
 * delta, and a wake source tells the world when it next needs a frame. Each peer shares ownership
 * of the server, so it outlives any connection still open.
 */
#include "app/embedded_server.h"

#include <spdlog/spdlog.h>

#include <deque>

#include "engine/faults.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"

namespace skarnel {
namespace {

class Peer final : public platform::MemoryPeer {
 public:
  // The id comes from m_core, as the parameter has been moved from by then; m_core must therefore
  // stay declared before m_id.
  explicit Peer(std::shared_ptr<server::Server> core) : m_core(std::move(core)), m_id(m_core->Open()) {}
  ~Peer() override { m_core->Close(m_id); }

  void Deliver(std::string_view line) override { m_core->Feed(m_id, line); }
  bool IsClosed() const override { return !m_core->IsOpen(m_id); }

  std::optional<std::string> NextLine() override {
    // The server may give several lines at once, while the caller wants one, so the rest wait in
    // the queue in order.
    for (std::string& line : m_core->Take(m_id)) m_lines.push_back(std::move(line));
    if (m_lines.empty()) return std::nullopt;
    std::string line = std::move(m_lines.front());
    m_lines.pop_front();
    return line;
  }

 private:
  std::shared_ptr<server::Server> m_core;
  server::ConnectionId m_id;
  std::deque<std::string> m_lines;
};

}  // namespace

EmbeddedServer::EmbeddedServer(server::ServerOptions options) : m_options(std::move(options)) {
  m_options.dropSilentClients = false;
  Shared<World>().AddFrameHook([this] { Step(); });
  Shared<World>().AddWakeSource([this] { return SecondsToNextStep(); });
}

// None means that the server asks for no frame, and 0 means the very next one.
std::optional<double> EmbeddedServer::SecondsToNextStep() {
  if (!m_core) return std::nullopt;
  // Lines that wait for a client are taken in the next frame.
  if (!m_core->TakeNews().empty()) return 0;
  // The server's time is the game's, which stands still in the background.
  if (Shared<Clock>().IsPaused()) return std::nullopt;
  return m_core->SecondsToNextCall();
}

server::Server& EmbeddedServer::Core() {
  if (!m_core) {
    // Taken from the game's clock, so that a seeded wall time reaches the server too.
    m_options.startTime = std::chrono::duration<double>(Shared<Clock>().WallTime().time_since_epoch()).count();
    m_core = std::make_shared<server::Server>(m_options);
  }
  return *m_core;
}

std::unique_ptr<platform::MemoryPeer> EmbeddedServer::Accept() {
  try {
    // If construction throws, m_core stays null and the next connection tries again.
    Core();
  } catch (const std::exception& error) {
    spdlog::error("the built-in server cannot start: {}", error.what());
    return nullptr;
  }
  return std::make_unique<Peer>(m_core);
}

void EmbeddedServer::Step() {
  if (!m_core) return;
  m_core->Advance(Shared<Clock>().Delta());
  // Stores the new count while comparing the old one: a rise from 0 to 2 gives one report, then
  // silence until the count changes again.
  if (std::exchange(m_faultsReported, m_core->Faults()) != m_core->Faults())
    ReportFault("built-in server", "see the log");
}

}  // namespace skarnel
