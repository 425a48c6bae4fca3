/*
 * Decides which lines of a client get through to the request handlers, and turns what those throw
 * into error replies, after which the connection stays open. Breaking a limit, staying silent or
 * not logging in ends in HangUp instead, which closes once and leaves the signing out to a timer.
 */
#include "server/connection.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "protocol/lines.h"
#include "protocol/wire.h"
#include "server/refused.h"

namespace skarnel::server {
namespace {

// Well above what the fastest fingers make the client send.
constexpr double kBurstLines = 100;
constexpr double kLinesPerSecond = 30;

}  // namespace

Connection::Connection(ConnectionId id, std::string_view address, const ServerOptions& options, Services& services,
                       Lobby& lobby, std::function<void()> onNews)
    : m_id(id),
      m_address(address),
      m_options(options),
      m_services(services),
      m_lobby(lobby),
      m_onNews(std::move(onNews)),
      m_outbox(m_onNews, [this] { HangUp("it does not read"); }),
      m_timers(services.scheduler),
      m_lastHeard(services.scheduler.Now()),
      m_allowance(kBurstLines) {
  // Without this option neither timer starts, but the limits in Admit still hold.
  if (!options.dropSilentClients) return;
  WatchSilence();
  AwaitLogin();
}

void Connection::Receive(std::string_view line) {
  const std::optional<protocol::Object> request = Admit(line);
  // Nothing to answer: the connection was closed before this line or because of it.
  if (!request) return;
  try {
    Handle(*request);
  } catch (const Refused& refusal) {
    SendError(refusal.what());
  } catch (const protocol::MalformedMessage& malformed) {
    SendError(malformed.what());
  } catch (const std::exception& error) {
    // Only unexpected errors are reported as faults, and the client gets a general text instead of
    // the error's own.
    m_services.ReportFault("a request failed", error);
    SendError("The server could not do that");
  }
}

std::optional<protocol::Object> Connection::Admit(std::string_view line) {
  if (!m_open) return std::nullopt;
  const double now = m_services.scheduler.Now();
  // Time since the last line refills the allowance up to its cap, then this line costs one. With
  // 10 left, a line two seconds later leaves 10 + 60 - 1 = 69. This has to be computed before
  // m_lastHeard moves on.
  m_allowance = std::min(kBurstLines, m_allowance + (now - m_lastHeard) * kLinesPerSecond) - 1;
  m_lastHeard = now;

  if (m_allowance < 0) {
    HangUp("too many lines");
  } else if (line.size() > protocol::kMaxLineToServer) {
    HangUp("a line is too long");
  } else {
    try {
      return protocol::ParseLine(line);
    } catch (const protocol::MalformedMessage&) {
      HangUp("a line does not parse");
    }
  }
  return std::nullopt;
}

// Lines do not restart the timer. When it fires, it waits again for what is left, counted from the
// last line heard.
void Connection::WatchSilence() {
  const double left = m_lastHeard + protocol::kSilenceSeconds - m_services.scheduler.Now();
  // A remainder under a millisecond counts as elapsed, so rounding cannot cause a string of tiny
  // waits.
  if (left < 0.001) return HangUp("silence");
  m_timers.After(left, [this] { WatchSilence(); });
}

// A connection that never logs in only takes a place, so it gets little time, its handshake included.
void Connection::AwaitLogin() {
  m_timers.After(protocol::kLoginSeconds, [this] {
    if (!m_wasLoggedIn) HangUp("no login in time");
  });
}

void Connection::HangUp(std::string_view reason) {
  // Several causes may call this for one connection; only the first has any effect.
  if (!std::exchange(m_open, false)) return;
  spdlog::info("server: closing connection {}: {}", m_id, reason);
  m_outbox.Seal();
  m_onNews();
  // Not at once: its table may be in the middle of sending to everyone.
  m_timers.After(0, [this] { SignOut(); });
}

void Connection::SendError(std::string_view reason) {
  m_outbox.Send({{"ev", protocol::ev::kError}, {"errorMessage", reason}});
}

}  // namespace skarnel::server
