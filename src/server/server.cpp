/*
 * Holds one server's shared services, its lobby and its connections, and passes lines and time
 * between them and the transport. A line goes from Feed to its connection, and the answers wait
 * there until Take collects them. Connections report through a callback that files their id for
 * TakeNews.
 */
#include "server/server.h"

#include "server/connection.h"
#include "server/lobby.h"
#include "server/services.h"

namespace skarnel::server {

Server::Server(const ServerOptions& options)
    : m_options(options),
      m_services(new Services{
          .chance = Chance(options.seed), .accounts = Accounts(options.dataDir), .startTime = options.startTime}),
      m_lobby(std::make_unique<Lobby>(*m_services)) {}

Server::~Server() = default;

ConnectionId Server::Open(std::string_view address) {
  // Counts up from 1 and is not handed out again, so an id kept after Close finds nothing.
  const ConnectionId id = ++m_lastId;
  const auto onNews = [this, id] { m_news.insert(id); };
  m_connections.emplace(id, std::make_unique<Connection>(id, address, m_options, *m_services, *m_lobby, onNews));
  return id;
}

void Server::Feed(ConnectionId id, std::string_view line) {
  if (Connection* connection = Find(id)) connection->Receive(line);
  // Runs calls that are due at this very moment, such as those set with no delay, without moving
  // the clock.
  Advance(0);
}

std::vector<std::string> Server::Take(ConnectionId id) {
  Connection* connection = Find(id);
  return connection != nullptr ? connection->TakeLines() : std::vector<std::string>{};
}

bool Server::IsOpen(ConnectionId id) const {
  const Connection* connection = Find(id);
  return connection != nullptr && connection->IsOpen();
}

void Server::Close(ConnectionId id) {
  if (Connection* connection = Find(id)) connection->SignOut();
  m_connections.erase(id);
  // Comes last, so that news raised by signing out does not outlive the connection.
  m_news.erase(id);
  Advance(0);
}

void Server::Advance(double seconds) { m_services->scheduler.Advance(seconds); }

std::optional<double> Server::SecondsToNextCall() const { return m_services->scheduler.SecondsToNextCall(); }

std::vector<ConnectionId> Server::TakeNews() {
  std::vector<ConnectionId> news(m_news.begin(), m_news.end());
  m_news.clear();
  return news;
}

int Server::Faults() const { return m_services->faults; }

Accounts& Server::StoredAccounts() { return m_services->accounts; }

Connection* Server::Find(ConnectionId id) const {
  const auto found = m_connections.find(id);
  return found != m_connections.end() ? found->second.get() : nullptr;
}

}  // namespace skarnel::server
