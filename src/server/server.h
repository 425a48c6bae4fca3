#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skarnel::server {

class Accounts;
class Lobby;
class Connection;
struct Services;

using ConnectionId = std::uint64_t;

struct ServerOptions {
  std::filesystem::path dataDir;      // Empty keeps the accounts in memory.
  std::string appKey;                 // Empty lets every client in.
  std::optional<std::uint64_t> seed;  // Makes deals and bots repeat.
  double startTime = 1.7e9;           // Seconds since 1970 when the server is made.
  bool dropSilentClients = true;      // Off inside the game, where both ends stand still together.
};

// The whole table server without its network or a clock: lines and time go in, lines come out. A line is one JSON
// object and has no line break. Nothing that a client sends makes a call throw, and unknown ids are ignored.
// Destroying it is a clean stop: running hands are void and cost nobody anything.
class Server {
 public:
  // Throws when the accounts cannot be opened.
  explicit Server(const ServerOptions& options);
  ~Server();

  // `address` is where the connection comes from, for the limits that count per address; empty for the game's own
  // player.
  ConnectionId Open(std::string_view address = {});
  void Feed(ConnectionId id, std::string_view line);
  std::vector<std::string> Take(ConnectionId id);
  // False once the server has hung up. Its last lines can still be taken; then Close the connection.
  bool IsOpen(ConnectionId id) const;
  void Close(ConnectionId id);

  void Advance(double seconds);
  // Seconds until the server has something to do of its own accord.
  std::optional<double> SecondsToNextCall() const;

  // Spares a transport with many connections from asking each: the ones that got lines after their last Take, or were
  // hung up on, since the last call.
  std::vector<ConnectionId> TakeNews();

  // How often the disk or our own code has failed. Each was logged and cost at most one request or one table.
  int Faults() const;
  Accounts& StoredAccounts();

 private:
  Connection* Find(ConnectionId id) const;

  ServerOptions m_options;
  std::unique_ptr<Services> m_services;
  std::unique_ptr<Lobby> m_lobby;
  std::unordered_map<ConnectionId, std::unique_ptr<Connection>> m_connections;
  std::set<ConnectionId> m_news;
  ConnectionId m_lastId = 0;
};

}  // namespace skarnel::server
