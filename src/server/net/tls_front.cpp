#include "server/net/tls_front.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <asio/ssl.hpp>
#include <chrono>
#include <csignal>
#include <string>
#include <unordered_map>
#include <utility>

#include "protocol/lines.h"

namespace skarnel::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kTick = 10ms;
constexpr auto kAcceptRetry = 200ms;
// Enough for a household or a club behind one router, and a small share of the whole.
constexpr std::size_t kMaxPerAddress = 32;
// Kept small, so that a reader who falls behind fills the core's bounded outbox and not the kernel's memory.
constexpr int kSendBufferBytes = 64 * 1024;

struct Peer {
  Peer(tcp::socket socket, asio::ssl::context& tls, ConnectionId connection, std::string address)
      : stream(std::move(socket), tls), id(connection), origin(std::move(address)) {}

  asio::ssl::stream<tcp::socket> stream;
  ConnectionId id;
  std::string origin;
  protocol::LineReader reader{protocol::kMaxLineToServer};
  std::array<char, 1024> incoming{};
  std::string outgoing;  // Not empty while a write is under way.
};

// Each pending operation holds the peer, so it outlives them all.
using PeerPtr = std::shared_ptr<Peer>;

asio::ssl::context MakeTls(const CertificateFiles& files) {
  asio::ssl::context tls(asio::ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  // No client resumes a session, and remembering them costs memory per connection.
  SSL_CTX_set_session_cache_mode(tls.native_handle(), SSL_SESS_CACHE_OFF);
  SSL_CTX_set_num_tickets(tls.native_handle(), 0);
  // A handshake costs the serving thread a key exchange. With the defaults it settled on P-384, which costs ten times
  // more, and a client could ask for a costlier one still.
  if (SSL_CTX_set1_groups_list(tls.native_handle(), "X25519:P-256") != 1) throw std::runtime_error("cannot set up TLS");
  asio::error_code error;
  tls.use_certificate_chain_file(files.certificate.string(), error);
  if (!error) tls.use_private_key_file(files.key.string(), asio::ssl::context::pem, error);
  if (error || SSL_CTX_check_private_key(tls.native_handle()) != 1) {
    throw std::runtime_error(fmt::format("{} and {} are not a readable certificate and its key",
                                         files.certificate.string(), files.key.string()));
  }
  return tls;
}

tcp::acceptor Listen(asio::io_context& io, const std::string& host, int port) {
  try {
    const auto addresses = tcp::resolver(io).resolve(host, std::to_string(port), tcp::resolver::passive);
    return tcp::acceptor(io, addresses.begin()->endpoint());
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, error.code().message()));
  }
}

// Whom the limits per address count: an IPv4 address, or an IPv6 network of 64 bits, which one subscriber gets whole.
std::string OriginOf(const tcp::endpoint& endpoint) {
  asio::ip::address address = endpoint.address();
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  }
  if (address.is_v4()) return address.to_string();
  asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string() + "/64";
}

std::string ToText(const tcp::endpoint& endpoint) {
  const std::string host = endpoint.address().to_string();
  return fmt::format("{}:{}", endpoint.address().is_v6() ? "[" + host + "]" : host, endpoint.port());
}

}  // namespace

class TlsFront::Loop {
 public:
  Loop(Server& core, const Options& options)
      : m_core(core),
        m_maxConnections(options.maxConnections),
        m_tls(MakeTls(options.certificate)),
        m_acceptor(Listen(m_io, options.host, options.port)) {}

  std::string Address() const { return ToText(m_acceptor.local_endpoint()); }

  void Run() {
    m_signals.async_wait([this](asio::error_code, int) {
      spdlog::info("server: stopping with {} connections", m_peers.size());
      m_io.stop();
    });
    Accept();
    Tick();
    m_io.run();
  }

 private:
  void Accept() {
    m_acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (!error && m_peers.size() < m_maxConnections) {
        Admit(std::move(socket));
        return Accept();
      }
      spdlog::warn("server: turned a connection away: {}", error ? error.message() : "the server is full");
      m_acceptRetry.expires_after(kAcceptRetry);
      m_acceptRetry.async_wait([this](asio::error_code) { Accept(); });
    });
  }

  // One address gets only its share, so that nobody can fill the server alone.
  void Admit(tcp::socket socket) {
    asio::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    if (error) return;
    std::string origin = OriginOf(remote);
    Share& share = m_shares[origin];
    if (share.open < kMaxPerAddress) {
      share.warned = false;
      return Greet(std::move(socket), remote, std::move(origin));
    }
    if (!std::exchange(share.warned, true)) {
      spdlog::warn("server: {} holds its share of connections; turning more away", origin);
    }
    // A reset leaves no closing socket behind on our side.
    socket.set_option(asio::socket_base::linger(true, 0), error);
    socket.close(error);
  }

  // The core knows the connection from now on, so its limits on time also end a handshake that stalls.
  void Greet(tcp::socket socket, const tcp::endpoint& remote, std::string origin) {
    asio::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    socket.set_option(tcp::socket::send_buffer_size(kSendBufferBytes), ignored);
    CatchUp();
    const auto peer = std::make_shared<Peer>(std::move(socket), m_tls, m_core.Open(origin), std::move(origin));
    m_peers.emplace(peer->id, peer);
    ++m_shares[peer->origin].open;
    spdlog::info("server: connection {} from {}", peer->id, ToText(remote));

    peer->stream.async_handshake(asio::ssl::stream_base::server, [this, peer](asio::error_code error) {
      if (error) return Drop(*peer, "no TLS handshake");
      Read(peer);
    });
  }

  void Read(const PeerPtr& peer) {
    peer->stream.async_read_some(asio::buffer(peer->incoming), [this, peer](asio::error_code error, std::size_t size) {
      if (error) return Drop(*peer, "it hung up");
      CatchUp();
      try {
        peer->reader.Append({peer->incoming.data(), size});
        while (const std::optional<std::string> line = peer->reader.Next()) m_core.Feed(peer->id, *line);
      } catch (const protocol::MalformedMessage&) {
        Drop(*peer, "a line is too long");
      }
      Deliver();
      if (m_peers.contains(peer->id)) Read(peer);
    });
  }

  // Lines stay in the core while a write is under way; that is how it notices a reader who falls behind.
  void Write(const PeerPtr& peer) {
    if (!peer->outgoing.empty()) return;
    for (const std::string& line : m_core.Take(peer->id)) peer->outgoing.append(line).push_back('\n');
    if (peer->outgoing.empty()) return;
    asio::async_write(peer->stream, asio::buffer(peer->outgoing), [this, peer](asio::error_code error, std::size_t) {
      if (error) return Drop(*peer, "it hung up");
      peer->outgoing = std::string();
      Write(peer);
    });
  }

  void Deliver() {
    for (const ConnectionId id : m_core.TakeNews()) {
      const auto found = m_peers.find(id);
      if (found == m_peers.end()) continue;
      const PeerPtr peer = found->second;
      Write(peer);
      if (!m_core.IsOpen(id)) Drop(*peer, "over a limit");
    }
  }

  void Drop(Peer& peer, std::string_view reason) {
    if (m_peers.erase(peer.id) == 0) return;
    if (const auto share = m_shares.find(peer.origin); share != m_shares.end() && --share->second.open == 0) {
      m_shares.erase(share);
    }
    if (m_core.IsOpen(peer.id)) spdlog::info("server: closing connection {}: {}", peer.id, reason);
    m_core.Close(peer.id);
    asio::error_code ignored;
    peer.stream.lowest_layer().close(ignored);
  }

  void Tick() {
    CatchUp();
    Deliver();
    m_tick.expires_after(kTick);
    m_tick.async_wait([this](asio::error_code) { Tick(); });
  }

  void CatchUp() {
    const auto now = std::chrono::steady_clock::now();
    m_core.Advance(std::chrono::duration<double>(now - std::exchange(m_coreTime, now)).count());
  }

  Server& m_core;
  std::size_t m_maxConnections;
  std::chrono::steady_clock::time_point m_coreTime = std::chrono::steady_clock::now();
  asio::ssl::context m_tls;
  asio::io_context m_io{1};
  asio::signal_set m_signals{m_io, SIGTERM, SIGINT};
  tcp::acceptor m_acceptor;
  asio::steady_timer m_tick{m_io};
  asio::steady_timer m_acceptRetry{m_io};
  std::unordered_map<ConnectionId, PeerPtr> m_peers;

  struct Share {
    std::size_t open = 0;
    bool warned = false;  // Once for each time that the address reaches its share.
  };
  std::unordered_map<std::string, Share> m_shares;
};

TlsFront::TlsFront(Server& core, const Options& options) : m_loop(std::make_unique<Loop>(core, options)) {}

TlsFront::~TlsFront() = default;

std::string TlsFront::Address() const { return m_loop->Address(); }

void TlsFront::Run() { m_loop->Run(); }

}  // namespace skarnel::server
