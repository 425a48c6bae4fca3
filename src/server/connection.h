#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/object.h"
#include "server/accounts/profile_desk.h"
#include "server/accounts/user.h"
#include "server/lobby.h"
#include "server/outbox.h"
#include "server/server.h"
#include "server/services.h"

namespace skarnel::server {

// One client, from its first line to its last: its limits, its login and its requests.
class Connection {
 public:
  Connection(ConnectionId id, std::string_view address, const ServerOptions& options, Services& services, Lobby& lobby,
             std::function<void()> onNews);

  void Receive(std::string_view line);
  std::vector<std::string> TakeLines() { return m_outbox.Take(); }
  bool IsOpen() const { return m_open; }

  // Leaves the table and ends the login.
  void SignOut();

 private:
  // Limits, in connection.cpp.
  std::optional<protocol::Object> Admit(std::string_view line);
  void WatchSilence();
  void AwaitLogin();
  void HangUp(std::string_view reason);
  void SendError(std::string_view reason);

  // Requests, in connection_requests.cpp.
  void Handle(const protocol::Object& request);
  void Login(const protocol::Object& params);
  void SignIn(std::string token);
  void Join(const std::string& roomName);
  void Leave();
  void LeaveRoom();
  void Command(const protocol::Object& request);
  Table& OwnTable() const;

  ConnectionId m_id;
  std::string m_address;
  const ServerOptions& m_options;
  Services& m_services;
  Lobby& m_lobby;
  std::function<void()> m_onNews;
  Outbox m_outbox;
  Timers m_timers;

  bool m_open = true;
  double m_lastHeard;
  double m_allowance;  // Lines that it may still send at once.
  // Stays true when a newer login of the account replaces this one: that connection stays open.
  bool m_wasLoggedIn = false;

  std::shared_ptr<User> m_user;
  std::optional<ProfileDesk> m_profileDesk;
  Room* m_room = nullptr;
};

}  // namespace skarnel::server
