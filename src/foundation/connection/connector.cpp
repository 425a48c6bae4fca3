/*
 * Runs the client side of the table server connection and passes its events to the game. connect()
 * builds a fresh client, attaches the handlers and opens the connection; Update() then polls that
 * client each frame, and the handlers turn its events into named local events in the listener
 * registry, or into a call of the single chat action. Requests such as login, joinRoom and
 * SendCommand go the other way and need a client to exist. With encryption on, success is
 * announced after the crypto handshake instead of right after the connection.
 */
#include "foundation/connection/connector.h"

#include <spdlog/spdlog.h>

#include "engine/faults.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "foundation/records/json.h"

namespace skarnel {
namespace {

using Events = Constant::LOCAL_EVENTS;
using Type = ClientEvent::Type;

// A type of its own, because Shared is looked up by type alone.
struct CurrentConnector {
  Ref<Connector> instance;
};

// The server's mistakes are not our faults.
void CallListeners(std::string_view eventName, const std::function<void()>& call) {
  // The inner catch takes malformed messages before Guarded can see them; any other exception
  // passes through to Guarded.
  Guarded(eventName, [&] {
    try {
      call();
    } catch (const protocol::MalformedMessage& error) {
      spdlog::warn("[Connector] Dropped a malformed {}: {}", eventName, error.what());
    }
  });
}

}  // namespace

Ref<Connector> Connector::Instance() { return Shared<CurrentConnector>().instance; }

void Connector::Awake() {
  Shared<CurrentConnector>().instance = this;
  Owner()->MakePersistent();
  // Asked after the frame, so that it sees what was sent after this connector's update too.
  Shared<World>().AddSocketSource([self = Ref<Connector>(this)](WatchedSockets& sockets) {
    // The world may ask when the connector is gone or has no client.
    if (!self || !self->m_client) return;
    if (const auto socket = self->m_client->SocketToWatch()) sockets.push_back(*socket);
  });
}

void Connector::Update() {
  // What arrives between two scenes is for the next one, such as the balance that answers a leave.
  const auto isBetweenScenes = [] { return Shared<World>().IsLoadPending(); };
  // Held for the whole call, because a listener may drop or replace the client.
  if (const auto polled = m_client) polled->ProcessEvents(Shared<Clock>().RealTime(), isBetweenScenes);
  // Tested again, because a listener called by ProcessEvents may have dropped the client. The wait
  // comes from the client that is current now, which may be a new one.
  if (m_client) {
    if (const auto due = m_client->SecondsToNextCheck()) Shared<World>().WantFrameIn(*due);
  }
}

void Connector::OnApplicationQuit() { disconnect(); }

void Connector::connect(const std::optional<std::string>& room) {
  // Leaves before the room is stored, so a call during an open connection does not change
  // GAME_ROOM_NAME either. A client whose connection was lost passes this test and is replaced
  // below.
  if (m_client && (m_client->IsConnected() || m_client->IsConnecting())) return;
  if (room) GAME_ROOM_NAME = *room;
  AddEvents();
  m_client->Connect(Shared<platform::Network>(), {.host = Host,
                                                  .port = Port,
                                                  .httpPort = HttpPort,
                                                  .httpsPort = HttpsPort,
                                                  .zone = GAME_ZONE_NAME,
                                                  .requireEncryption = useEncryption,
                                                  .debug = bDebug});
}

void Connector::disconnect() {
  if (!IsConnected()) return;
  m_client->Disconnect();
  m_client.reset();
}

void Connector::AddEvents() {
  Reset();
  m_client = std::make_shared<platform::MultiplayerClient>();
  const auto listen = [this](Type type, void (Connector::*handler)(const ClientEvent&)) {
    m_client->AddEventListener(type, std::bind_front(handler, this));
  };
  listen(Type::Connection, &Connector::OnConnection);
  listen(Type::ConnectionLost, &Connector::OnConnectionLost);
  listen(Type::Login, &Connector::OnLogin);
  listen(Type::LoginError, &Connector::OnLoginError);
  listen(Type::Logout, &Connector::OnLogout);
  listen(Type::RoomJoin, &Connector::OnRoomJoin);
  listen(Type::RoomJoinError, &Connector::OnRoomJoinError);
  listen(Type::UserExitRoom, &Connector::OnRoomLeft);
  listen(Type::ExtensionResponse, &Connector::OnExtensionResponse);
  listen(Type::PublicMessage, &Connector::onPublicMessage);
  listen(Type::PrivateMessage, &Connector::onPrivateMessage);
  // OnConnection reads the same flag to choose between the handshake and an immediate success, so
  // it should keep its value from here until the connection is up.
  if (useEncryption) listen(Type::CryptoInit, &Connector::OnCryptoInit);
}

void Connector::Reset() {
  // Detached explicitly, because Update() may still hold this client while a listener replaces it;
  // dropping the pointer alone would leave the handlers attached.
  if (m_client) m_client->RemoveAllEventListeners();
  m_client.reset();
}

bool Connector::HasClientFor(const char* request) const {
  if (!m_client) spdlog::error("[Connector] Cannot {}: there is no client", request);
  return m_client != nullptr;
}

void Connector::login(bool isGuest, const std::optional<std::string>& token,
                      const Entries<std::optional<std::string>>& opts) {
  if (!HasClientFor("log in")) return;
  protocol::Object params;
  // A missing token or option is left out of the request rather than sent as an empty value.
  if (token) params.Put("utoken", *token);
  for (const auto& [key, value] : opts) {
    if (value) params.Put(key, *value);
  }
  params.Put("isGuest", isGuest);
  m_client->Login(std::move(params));
}

void Connector::joinRoom(const std::optional<std::string>& room) {
  if (!HasClientFor("join a room")) return;
  m_client->SubscribeRoomGroup(GAME_ROOMS_GROUP_NAME);
  m_client->JoinRoom(room.value_or(GAME_ROOM_NAME));
}

void Connector::leaveRoom(const std::string& /*room*/) {
  if (HasClientFor("leave the room")) m_client->LeaveRoom();
}

void Connector::SendCommand(int cmd, const Entries<int>& iDic, const Entries<std::string>& sDic) {
  if (!HasClientFor("send a command")) return;
  protocol::Object data;
  for (const auto& [key, value] : iDic) data.Put(key, value);
  for (const auto& [key, value] : sDic) data.Put(key, value);
  // Integers were put before strings, each group in the caller's order. The command number and the
  // data are now wrapped together and addressed to the room joined last.
  m_client->SendExtension(
      COMMANDS::COMMANDS_BASE,
      {{COMMANDS::EXTRACT::COMMANDS_EXTRACT_CMD, cmd}, {COMMANDS::EXTRACT::COMMANDS_EXTRACT_DATA, std::move(data)}},
      m_client->LastJoinedRoom());
}

void Connector::sendMessage(const std::string& message, int from, int to) {
  if (!HasClientFor("send a message")) return;
  // The sender's id travels with the text, and DeliverChat reads it back under the same key.
  const protocol::Object data{{"uid", from}};
  if (to != 0) {
    m_client->SendPrivateMessage(message, to, data);
  } else {
    m_client->SendPublicMessage(message, data);
  }
}

void Connector::AddActionListener(Ref<Component> owner, const std::string& nameSpace, const std::string& evtName,
                                  ListenerRegistry::Action action) {
  // Removal goes by namespace, so a listener without one is refused with a log line.
  if (nameSpace.empty()) {
    spdlog::error("NEED TO SET NAMESPACE....");
    return;
  }
  m_events.Add(owner, nameSpace, evtName, std::move(action));
}

void Connector::removeEventListener(const std::string& nameSpace, const std::string& evtName) {
  m_events.Remove(nameSpace, evtName);
}

void Connector::removeAllEventListeners(const std::string& nameSpace) { m_events.RemoveAll(nameSpace); }

void Connector::DispatchEvent(const std::string& eventName, const ClientEvent& evt) {
  CallListeners(eventName, [&] { m_events.Dispatch(eventName, evt); });
}

void Connector::AddOnMessageListener(Ref<Component> owner, const std::string& /*nameSpace*/,
                                     const std::string& /*evtName*/, MessageAction action) {
  m_onMessageOwner = owner;
  m_onMessage = std::move(action);
}

// The owner may stay set, because DeliverChat tests the action first.
void Connector::RemoveMessageListener() { m_onMessage = nullptr; }

void Connector::OnConnection(const ClientEvent& evt) {
  if (!evt.success) {
    DispatchEvent(Events::ON_CONNECTION_FAILED, evt);
  } else if (useEncryption) {
    // Not yet a success for the listeners: that event waits for OnCryptoInit.
    m_client->InitCrypto();
  } else {
    DispatchEvent(Events::ON_CONNECTION_SUCCESS, evt);
  }
}

void Connector::OnCryptoInit(const ClientEvent& evt) {
  if (evt.success) {
    DispatchEvent(Events::ON_CONNECTION_SUCCESS, evt);
  } else {
    spdlog::error("Encryption initialization failed: {}", evt.errorMessage);
  }
}

void Connector::OnConnectionLost(const ClientEvent& evt) { DispatchEvent(Events::ON_CONNECTION_LOST, evt); }
void Connector::OnLogin(const ClientEvent& evt) { DispatchEvent(Events::ON_LOGIN_SUCCESS, evt); }
void Connector::OnLoginError(const ClientEvent& evt) { DispatchEvent(Events::ON_LOGIN_FAILED, evt); }
void Connector::OnLogout(const ClientEvent& evt) { DispatchEvent(Events::ON_LOGOUT, evt); }
void Connector::OnRoomJoin(const ClientEvent& evt) { DispatchEvent(Events::ON_ROOM_JOIN, evt); }
void Connector::OnRoomJoinError(const ClientEvent& evt) { DispatchEvent(Events::ON_ROOM_JOIN_ERROR, evt); }

void Connector::OnRoomLeft(const ClientEvent& evt) {
  // Other players' exits are filtered out. An event without a user counts as the local player's
  // own leave.
  if (!evt.user || evt.user->isItMe) DispatchEvent(Events::ON_ROOM_LEFT, evt);
}

void Connector::OnRoomGroupSubscribe(const ClientEvent&) { spdlog::debug("[Connector] Subscribed to the room group"); }

void Connector::OnRoomGroupSubscribeError(const ClientEvent& evt) {
  spdlog::warn("[Connector] Cannot subscribe to the room group ({}): {}", evt.errorCode, evt.errorMessage);
}

void Connector::OnRoomGroupUnsubscribe(const ClientEvent&) {
  spdlog::debug("[Connector] Unsubscribed from the room group");
}

void Connector::OnRoomGroupUnsubscribeError(const ClientEvent& evt) {
  spdlog::warn("[Connector] Cannot unsubscribe from the room group ({}): {}", evt.errorCode, evt.errorMessage);
}

void Connector::OnExtensionResponse(const ClientEvent& evt) {
  // An empty result equals neither constant, so a command that is not a number is dropped without
  // an event, like an unknown number.
  const std::optional<int> cmd = ParseNumber<int>(evt.cmd);
  if (cmd == Constant::SERVER_COMMAND::ON_SERVER_GAME_MESSAGE) {
    DispatchEvent(Events::ON_ROOM_EXTENSION_RESPONSE, evt);
  } else if (cmd == Constant::SERVER_COMMAND::ON_PLAYER_READY_ACK) {
    DispatchEvent(Events::ON_PLAYER_READY, evt);
  }
}

void Connector::onPublicMessage(const ClientEvent& evt) { DeliverChat(evt, false); }
void Connector::onPrivateMessage(const ClientEvent& evt) { DeliverChat(evt, true); }

void Connector::DeliverChat(const ClientEvent& evt, bool isPrivate) {
  // Chat that arrives with no action set, or after the owner is gone, is dropped and not queued.
  if (!m_onMessage || m_onMessageOwner.IsStale()) return;
  const MessageAction action = m_onMessage;  // A copy, because it may remove itself.
  CallListeners(Events::ON_ROOM_MESSAGE, [&] {
    // The uid is read inside the guarded call, so a malformed one drops this message with a log
    // line.
    action({.message = evt.message, .isPrivate = isPrivate, .isMe = evt.sender.isItMe, .uid = evt.data.GetInt("uid")});
  });
}

}  // namespace skarnel
