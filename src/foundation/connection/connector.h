#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/connection/constant.h"
#include "foundation/connection/listener_registry.h"
#include "platform/multiplayer/multiplayer_client.h"
#include "protocol/wire.h"

namespace skarnel {

// The application's one connection to the table server, made through Shared<platform::Network>(). Once per frame it
// hands what has arrived to the listeners of Constant::LOCAL_EVENTS.
//
// A listener that throws protocol::MalformedMessage drops the message with a log line; any other exception is a fault.
class Connector final : public Component {
 public:
  struct COMMANDS {
    static constexpr const char* COMMANDS_BASE = protocol::kCommandExtension;
    struct EXTRACT {
      static constexpr const char* COMMANDS_EXTRACT_CMD = protocol::kCommandKey;
      static constexpr const char* COMMANDS_EXTRACT_DATA = protocol::kCommandDataKey;
    };
  };

  // Keys and values in the order in which they travel.
  template <class Value>
  using Entries = std::vector<std::pair<std::string, Value>>;
  using MessageAction = std::function<void(const Constant::ChatMessage&)>;

  // Empty until a connector has woken.
  static Ref<Connector> Instance();

  bool useEncryption = true;
  std::string Host;
  int Port = protocol::kDefaultPort;
  int HttpPort = 8080;
  int HttpsPort = 8443;
  bool bDebug = true;
  std::string GAME_ZONE_NAME = protocol::kZone;
  std::string GAME_ROOM_NAME = Constant::ROOM_SKARNEL;
  std::string GAME_ROOMS_GROUP_NAME = protocol::kRoomGroup;
  // The games note here the room that they have joined.
  std::optional<std::string> currentRoom;

  // Null before the first connect and after disconnect. A lost connection leaves its dead client in place.
  const platform::MultiplayerClient* client() const { return m_client.get(); }
  bool IsConnected() const { return m_client && m_client->IsConnected(); }

  // Does nothing while a connection is open or being opened. A room becomes the default for joinRoom.
  void connect(const std::optional<std::string>& room = {});
  // Does nothing unless connected. No event follows.
  void disconnect();
  void AddEvents();
  void Reset();

  // Without a client, each of these logs an error and does nothing.
  void login(bool isGuest, const std::optional<std::string>& token,
             const Entries<std::optional<std::string>>& opts = {});
  void joinRoom(const std::optional<std::string>& room = {});
  // The server knows which room that is, so the name is not used.
  void leaveRoom(const std::string& room = {});
  void SendCommand(int cmd, const Entries<int>& iDic = {}, const Entries<std::string>& sDic = {});
  // To the whole table when `to` is 0.
  void sendMessage(const std::string& message, int from, int to);

  // Listeners die with their owner. An action that changes the registry ends the dispatch that called it.
  void AddActionListener(Ref<Component> owner, const std::string& nameSpace, const std::string& evtName,
                         ListenerRegistry::Action action);
  void removeEventListener(const std::string& nameSpace, const std::string& evtName);
  void removeAllEventListeners(const std::string& nameSpace);
  void DispatchEvent(const std::string& eventName, const ClientEvent& evt);

  // There is one chat listener in the whole application, whatever the namespace and the event name.
  void AddOnMessageListener(Ref<Component> owner, const std::string& nameSpace, const std::string& evtName,
                            MessageAction action);
  void RemoveMessageListener();

  // Diagnostics only. The table server does not answer a subscription, so nothing is connected to these.
  static void OnRoomGroupSubscribe(const ClientEvent& evt);
  static void OnRoomGroupSubscribeError(const ClientEvent& evt);
  static void OnRoomGroupUnsubscribe(const ClientEvent& evt);
  static void OnRoomGroupUnsubscribeError(const ClientEvent& evt);

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override;

  bool HasClientFor(const char* request) const;

  void OnConnection(const ClientEvent& evt);
  void OnCryptoInit(const ClientEvent& evt);
  void OnConnectionLost(const ClientEvent& evt);
  void OnLogin(const ClientEvent& evt);
  void OnLoginError(const ClientEvent& evt);
  void OnLogout(const ClientEvent& evt);
  void OnRoomJoin(const ClientEvent& evt);
  void OnRoomJoinError(const ClientEvent& evt);
  void OnRoomLeft(const ClientEvent& evt);
  void OnExtensionResponse(const ClientEvent& evt);
  void onPublicMessage(const ClientEvent& evt);
  void onPrivateMessage(const ClientEvent& evt);
  void DeliverChat(const ClientEvent& evt, bool isPrivate);

  std::shared_ptr<platform::MultiplayerClient> m_client;
  ListenerRegistry m_events;
  MessageAction m_onMessage;
  Ref<Component> m_onMessageOwner;
};

}  // namespace skarnel
