#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/multiplayer/client_event.h"
#include "platform/multiplayer/link.h"
#include "protocol/object.h"
#include "protocol/wire.h"

namespace skarnel::platform {

struct ClientConfig {
  std::string host;
  int port = protocol::kDefaultPort;
  // The server's web ports. No link uses them: encryption is set up on the one connection, which is never tunnelled.
  int httpPort = 0;
  int httpsPort = 0;
  std::string zone = protocol::kZone;
  // No request leaves until InitCrypto has succeeded.
  bool requireEncryption = true;
  // Logs the kind of every line, never its content.
  bool debug = false;
};

// One connection to the table server. Listeners run only inside ProcessEvents; they may call anything on the client,
// but must not destroy it. Times are seconds on any steady clock.
class MultiplayerClient {
 public:
  using Listener = std::function<void(const ClientEvent&)>;

  // One listener per type; a later one replaces the earlier.
  void AddEventListener(ClientEvent::Type type, Listener listener);
  void RemoveAllEventListeners();

  void Connect(Network& network, ClientConfig config);
  void InitCrypto();
  // No event follows.
  void Disconnect();
  // The server's messages stay queued for as long as `isBusy` says so.
  void ProcessEvents(double now, const std::function<bool()>& isBusy = {});
  // Seconds after the last ProcessEvents until the next one has work: a ping, a time-out, or a link to poll.
  std::optional<double> SecondsToNextCheck() const;
  // Whose readiness means that ProcessEvents has work sooner.
  std::optional<WatchedSocket> SocketToWatch() const { return m_link ? m_link->SocketToWatch() : std::nullopt; }

  bool IsConnecting() const { return m_phase == Phase::Connecting; }
  bool IsConnected() const { return m_phase != Phase::Offline && m_phase != Phase::Connecting; }
  const std::optional<std::string>& LastJoinedRoom() const { return m_lastJoinedRoom; }

  // A request that cannot be sent is logged and dropped.
  void Login(protocol::Object params);
  void SubscribeRoomGroup(const std::string& group);
  void JoinRoom(const std::string& room);
  void LeaveRoom();
  void SendExtension(const std::string& name, protocol::Object params, const std::optional<std::string>& room);
  void SendPublicMessage(const std::string& text, protocol::Object data);
  void SendPrivateMessage(const std::string& text, int recipient, protocol::Object data);

 private:
  enum class Phase { Offline, Connecting, AwaitingEncryption, Encrypting, Untrusted, Ready };

  void FollowSetUp();
  void ReceiveLines(const std::function<bool()>& isBusy);
  void HandleMessage(const protocol::Object& message);
  ClientEvent ToEvent(const protocol::Object& message) const;
  void KeepAlive();
  void Enter(Phase phase);
  void Fail(std::string reason);
  void Raise(const ClientEvent& event);
  void Send(const protocol::Object& request);
  User UserWithId(int id) const { return {id, id == m_myId}; }

  std::map<ClientEvent::Type, Listener> m_listeners;
  ClientConfig m_config;
  std::unique_ptr<Link> m_link;
  Phase m_phase = Phase::Offline;
  std::optional<int> m_myId;
  std::optional<std::string> m_lastJoinedRoom;

  double m_now = 0;
  double m_lastPing = 0;
  // Since when the server has owed us a sign of life.
  std::optional<double> m_waitingSince;
};

}  // namespace skarnel::platform
