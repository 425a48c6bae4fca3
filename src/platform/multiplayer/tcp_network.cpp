/*
 * Carries lines over TCP, and over TLS after StartEncryption, using asynchronous operations. A
 * Channel owns the socket and the buffers, and its handlers run only while EventLoop::Poll runs,
 * so they need no locks. Lines to send gather in m_unsent and leave through Write; received bytes
 * pass through m_reader into m_lines, where Receive picks them up. The links of one network share
 * its EventLoop, so polling one may also run another's handlers. Handlers can arrive after Close,
 * which is why they check the state before they go on.
 */
#include "platform/multiplayer/tcp_network.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>
#include <deque>
#include <utility>

#include "platform/multiplayer/server_trust.h"
#include "protocol/lines.h"

namespace skarnel::platform {
namespace {

using asio::ip::tcp;
using State = Link::State;

// Together these bound what a flooding server can cost one frame.
constexpr std::size_t kReadSize = 4096;
// Each step runs at most one handler, so 64 steps hand over at most 64 * 4096 bytes, or 256 KiB,
// in one poll.
constexpr int kStepsPerPoll = 64;

// Limits what waits behind the write under way; the bytes in m_sending do not count. Exactly
// 262144 bytes are still kept, and one more closes the channel.
constexpr std::size_t kMaxUnsent = 256 * 1024;

std::string Describe(const asio::error_code& error) {
  // A TLS stream cut off without its closing message is reported like an ordinary end of the
  // connection.
  const bool hungUp = error == asio::error::eof || error == asio::ssl::error::stream_truncated;
  return hungUp ? "the server closed the connection" : error.message();
}

// The socket and its buffers. Operations under way keep it alive after its link has gone.
class Channel : public std::enable_shared_from_this<Channel> {
 public:
  Channel(asio::io_context& io, std::string host, std::filesystem::path pinnedCertificate)
      : m_host(std::move(host)),
        m_pinnedCertificate(std::move(pinnedCertificate)),
        m_resolver(io),
        m_stream(io, m_tls) {}

  State CurrentState() const { return m_state; }
  const std::string& Error() const { return m_error; }

  // While it waits for the server's bytes, and for room to send its own.
  std::optional<WatchedSocket> SocketToWatch() {
    // While connecting or encrypting there is no socket to wait on, so TcpLink asks to be polled
    // in each frame.
    const bool waitsOnSocket = m_state == State::Open || m_state == State::Encrypted || m_state == State::Untrusted;
    if (!waitsOnSocket || !m_reading || m_readStartedSincePoll) return std::nullopt;
    return WatchedSocket{.fd = Socket().native_handle(), .forWriting = !m_sending.empty()};
  }

  // Needs a shared_ptr that already owns the channel, because the handler calls shared_from_this.
  // That is why Open calls it and the constructor does not.
  void Connect(int port) {
    m_resolver.async_resolve(
        m_host, std::to_string(port), tcp::resolver::numeric_service,
        [this, self = shared_from_this()](const asio::error_code& error, const tcp::resolver::results_type& found) {
          if (m_state != State::Connecting) return;
          if (error) return Close(Describe(error));
          ConnectTo(found);
        });
  }

  void StartEncryption() {
    if (m_state != State::Open) return;
    // From here on CarriesLines is false, so Send and Read cannot mix plain bytes into the
    // handshake.
    m_state = State::Encrypting;
    SSL* connection = m_stream.native_handle();
    SSL_set_min_proto_version(connection, TLS1_2_VERSION);
    try {
      if (m_pinnedCertificate.empty()) {
        TrustSystemAuthorities(connection, m_host);
      } else {
        TrustOnlyCertificate(connection, m_pinnedCertificate);
      }
    } catch (const std::runtime_error& error) {
      // A certificate that cannot be loaded ends the set-up before the handshake has sent
      // anything.
      return Distrust(error.what());
    }
    m_stream.async_handshake(asio::ssl::stream_base::client,
                             [this, self = shared_from_this()](const asio::error_code& error) {
                               if (m_state != State::Encrypting) return;
                               if (error) return Distrust(Describe(error));
                               m_state = State::Encrypted;
                             });
  }

  void Send(std::string_view line) {
    if (!CarriesLines()) return;
    m_unsent.append(line).push_back('\n');
    if (m_unsent.size() > kMaxUnsent) return Close("the server does not read");
    Write();
  }

  // Reading starts only on demand: before the handshake it would swallow the server's half of it.
  std::optional<std::string> Receive() {
    // The read completes in a later poll, so the line returned now arrived in an earlier one.
    // After a close Read does nothing, but the queue is still emptied.
    Read();
    if (m_lines.empty()) return std::nullopt;
    std::string line = std::move(m_lines.front());
    m_lines.pop_front();
    return line;
  }

  void Read() {
    // One read at a time, since they all fill m_input.
    if (m_reading || (!CarriesLines() && m_state != State::Untrusted)) return;
    m_reading = true;
    m_readStartedSincePoll = true;
    auto done = [this, self = shared_from_this()](const asio::error_code& error, std::size_t size) {
      m_reading = false;
      if (error) return Close(Describe(error));
      // In the Untrusted state the bytes are thrown away, and the reading goes on just to meet the
      // end of the connection.
      if (CarriesLines()) SplitLines({m_input.data(), size});
      Read();
    };
    if (m_state == State::Encrypted) {
      m_stream.async_read_some(asio::buffer(m_input), std::move(done));
    } else {
      Socket().async_read_some(asio::buffer(m_input), std::move(done));
    }
  }

  // A read started outside a poll may have been met at once by bytes that TLS holds already, which no socket shows.
  void PollDone() { m_readStartedSincePoll = false; }

  void Close(std::string reason) {
    if (m_state == State::Closed || m_state == State::Unreachable) return;
    // The first reason stays. If the server does not read, for example, closing the socket makes
    // the pending read fail and call Close again, but the early return keeps the original message.
    m_state = m_state == State::Connecting ? State::Unreachable : State::Closed;
    m_error = std::move(reason);
    m_resolver.cancel();
    asio::error_code ignored;
    Socket().close(ignored);
  }

 private:
  tcp::socket& Socket() { return m_stream.next_layer(); }
  bool CarriesLines() const { return m_state == State::Open || m_state == State::Encrypted; }

  void ConnectTo(const tcp::resolver::results_type& addresses) {
    // Tries the addresses in turn, so an error here means that none of them accepted.
    asio::async_connect(Socket(), addresses,
                        [this, self = shared_from_this()](const asio::error_code& error, const tcp::endpoint&) {
                          if (m_state != State::Connecting) return;
                          if (error) return Close(Describe(error));
                          asio::error_code ignored;
                          // Sends short lines at once instead of holding them back to fill a
                          // packet. A refusal costs only speed, so the error is ignored.
                          Socket().set_option(tcp::no_delay(true), ignored);
                          m_state = State::Open;
                        });
  }

  void Distrust(std::string reason) {
    // The socket stays open, unlike in Close, so that TcpLink::Poll can still see the server hang
    // up.
    m_state = State::Untrusted;
    m_error = std::move(reason);
  }

  void SplitLines(std::string_view bytes) {
    m_reader.Append(bytes);
    try {
      while (auto line = m_reader.Next()) m_lines.push_back(std::move(*line));
    } catch (const protocol::MalformedMessage& error) {
      // Lines split off before the bad one stay in m_lines, and Receive still hands them out.
      Close(error.what());
    }
  }

  void Write() {
    // One write at a time, as the pieces of two overlapping writes could mix. A line sent while
    // idle leaves at once; two more sent during that write leave together in the next. After a
    // failed write m_sending stays full, which stops further ones.
    if (!m_sending.empty() || m_unsent.empty() || !CarriesLines()) return;
    m_sending.swap(m_unsent);
    auto done = [this, self = shared_from_this()](const asio::error_code& error, std::size_t) {
      // The reading side reports a broken connection, after it has taken the server's last words.
      if (error) return;
      m_sending.clear();
      Write();
    };
    if (m_state == State::Encrypted) {
      asio::async_write(m_stream, asio::buffer(m_sending), std::move(done));
    } else {
      asio::async_write(Socket(), asio::buffer(m_sending), std::move(done));
    }
  }

  std::string m_host;
  std::filesystem::path m_pinnedCertificate;
  tcp::resolver m_resolver;
  // Declared before m_stream, which is built from it. Each channel has its own, so a pinned
  // certificate affects no other connection.
  asio::ssl::context m_tls{asio::ssl::context::tls_client};
  asio::ssl::stream<tcp::socket> m_stream;

  State m_state = State::Connecting;
  std::string m_error;

  bool m_reading = false;
  bool m_readStartedSincePoll = false;
  // Lives in the channel because the read fills it after Read has returned.
  std::array<char, kReadSize> m_input{};
  protocol::LineReader m_reader{protocol::kMaxLineToClient};
  std::deque<std::string> m_lines;

  // Must not change while a write is under way, since async_write reads straight from it.
  std::string m_sending;
  std::string m_unsent;
};

}  // namespace

struct TcpNetwork::EventLoop {
  asio::io_context io;
  // Work was left for the next poll, which no socket may announce.
  bool hasMore = false;

  void Poll() {
    // An io_context that ran out of work counts as stopped, and without the restart poll_one would
    // run nothing.
    io.restart();
    hasMore = true;
    // With 3 handlers ready and no new ones, the fourth step finds none and hasMore ends false.
    // With 64 or more it stays true, and SocketToWatch then asks for another poll.
    for (int step = 0; step < kStepsPerPoll && hasMore; ++step) hasMore = io.poll_one() != 0;
  }
};

class TcpNetwork::TcpLink final : public Link {
 public:
  TcpLink(std::shared_ptr<EventLoop> loop, std::shared_ptr<Channel> channel)
      : m_loop(std::move(loop)), m_channel(std::move(channel)) {}

  ~TcpLink() override {
    m_loop->Poll();  // Lets the last requests out.
    // Operations still pending hold the channel themselves, so nothing here waits for them to
    // finish.
    m_channel->Close("the link was given up");
  }

  void Poll() override {
    if (CurrentState() == State::Untrusted) m_channel->Read();  // Only to notice the server hanging up.
    m_loop->Poll();
    m_channel->PollDone();
  }

  State CurrentState() const override { return m_channel->CurrentState(); }
  std::string Error() const override { return m_channel->Error(); }
  void StartEncryption() override { m_channel->StartEncryption(); }
  void Send(std::string_view line) override { m_channel->Send(line); }
  std::optional<std::string> Receive() override { return m_channel->Receive(); }

  bool NeedsPolling() const override { return !SocketToWatch(); }
  std::optional<WatchedSocket> SocketToWatch() const override {
    if (m_loop->hasMore) return std::nullopt;
    return m_channel->SocketToWatch();
  }

 private:
  // Declared first and so released last, because the channel's socket and resolver use the loop's
  // io_context.
  std::shared_ptr<EventLoop> m_loop;
  std::shared_ptr<Channel> m_channel;
};

TcpNetwork::TcpNetwork(std::filesystem::path pinnedCertificate)
    : m_pinnedCertificate(std::move(pinnedCertificate)), m_loop(std::make_shared<EventLoop>()) {}

std::unique_ptr<Link> TcpNetwork::Open(const std::string& host, int port) {
  auto channel = std::make_shared<Channel>(m_loop->io, host, m_pinnedCertificate);
  // Only starts the name lookup. The link is returned in the Connecting state, and later polls
  // bring the outcome.
  channel->Connect(port);
  return std::make_unique<TcpLink>(m_loop, std::move(channel));
}

}  // namespace skarnel::platform
