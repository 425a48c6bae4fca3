/*
 * Connects a client to a server in the same process by passing lines straight to and from the
 * MemoryPeer that Accept returns. A refused connection still yields a link: its null peer reads as
 * Unreachable in CurrentState. The link owns the peer, so destroying the link is how the client
 * hangs up.
 */
#include "platform/multiplayer/memory_network.h"

#include <utility>

namespace skarnel::platform {
namespace {

class MemoryLink final : public Link {
 public:
  explicit MemoryLink(std::unique_ptr<MemoryPeer> peer) : m_peer(std::move(peer)) {}

  void Poll() override {}

  State CurrentState() const override {
    if (!m_peer) return State::Unreachable;
    if (m_peer->IsClosed()) return State::Closed;
    return m_encrypted ? State::Encrypted : State::Open;
  }

  std::string Error() const override {
    return m_peer ? "the server closed the connection" : "the server refused the connection";
  }

  // No handshake runs, so the next CurrentState says Encrypted with no Encrypting in between.
  void StartEncryption() override { m_encrypted = true; }

  void Send(std::string_view line) override {
    if (m_peer && !m_peer->IsClosed()) m_peer->Deliver(line);
  }

  std::optional<std::string> Receive() override { return m_peer ? m_peer->NextLine() : std::nullopt; }
  // The server's lines are news that wakes the main loop.
  bool NeedsPolling() const override { return false; }

 private:
  std::unique_ptr<MemoryPeer> m_peer;
  bool m_encrypted = false;
};

}  // namespace

std::unique_ptr<Link> MemoryNetwork::Open(const std::string&, int) { return std::make_unique<MemoryLink>(Accept()); }

}  // namespace skarnel::platform
