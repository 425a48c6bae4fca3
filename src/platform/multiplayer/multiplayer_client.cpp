/*
 * Takes one connection to the table server through its phases up to Ready and turns the server's
 * lines into events for the listeners. ProcessEvents works in a fixed order: poll the link, follow
 * its set-up, handle waiting lines, notice a hang-up, then ping or time out. Requests leave
 * through Send, which passes them on only in the Ready phase. A connection that fails or is lost
 * ends in Fail, which drops the link before it raises the event, so that the listener can call
 * Connect at once.
 */
#include "platform/multiplayer/multiplayer_client.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "protocol/lines.h"

namespace skarnel::platform {
namespace {

using protocol::Object;
using Type = ClientEvent::Type;
namespace ev = protocol::ev;
namespace op = protocol::op;

// Counted from our ping and not from the server's last line, so that a stall on our side is not blamed on the server.
constexpr double kAnswerSeconds = protocol::kSilenceSeconds - protocol::kPingSeconds;

// The command is read as text, so a whole number counts as its digits; anything else reads as no command.
std::string CommandText(const Object& message) {
  // For example, 5 and "5" both become the text 5, while 5.5, true or a missing key give the empty
  // text.
  const auto cmd = message.AsJson().find(protocol::kCommandKey);
  if (cmd == message.AsJson().end()) return "";
  if (cmd->is_number_integer()) return cmd->dump();
  return cmd->is_string() ? cmd->get<std::string>() : "";
}

}  // namespace

void MultiplayerClient::AddEventListener(Type type, Listener listener) { m_listeners[type] = std::move(listener); }

void MultiplayerClient::RemoveAllEventListeners() { m_listeners.clear(); }

void MultiplayerClient::Connect(Network& network, ClientConfig config) {
  Disconnect();
  m_config = std::move(config);
  m_link = network.Open(m_config.host, m_config.port);
  Enter(Phase::Connecting);
}

void MultiplayerClient::InitCrypto() {
  // Has an effect only between the Connection event and the start of the handshake. A repeated
  // call, or one with requireEncryption off, does nothing.
  if (m_phase != Phase::AwaitingEncryption) return;
  m_link->StartEncryption();
  Enter(Phase::Encrypting);
}

void MultiplayerClient::Disconnect() {
  // The listeners and the configuration stay. Leaving Ready also ends the loop in ReceiveLines
  // when a listener hangs up in the middle of it.
  Enter(Phase::Offline);
  m_link.reset();
  m_myId.reset();
  m_lastJoinedRoom.reset();
}

// A listener may hang up at any step, which is why each one looks at the link or the phase afresh.
void MultiplayerClient::ProcessEvents(double now, const std::function<bool()>& isBusy) {
  m_now = now;
  if (m_link) m_link->Poll();
  if (m_link) FollowSetUp();
  ReceiveLines(isBusy);
  // Checked after ReceiveLines, because a closed link can still hold lines and Fail drops the link
  // along with them.
  if (IsConnected() && m_link->CurrentState() == Link::State::Closed) Fail(m_link->Error());
  if (m_link) KeepAlive();
}

std::optional<double> MultiplayerClient::SecondsToNextCheck() const {
  if (!m_link) return std::nullopt;
  // A MemoryLink opens at once and needs no polling, yet its new state becomes an event only in
  // the next FollowSetUp. Both of these phases therefore ask for another call right away.
  if (m_link->NeedsPolling() || m_phase == Phase::Connecting || m_phase == Phase::Encrypting) return 0;
  std::optional<double> next;
  // If the last ping left 4 seconds before m_now, the next is due in kPingSeconds - 4. If the
  // server has owed an answer since that ping, the time-out comes in kAnswerSeconds - 4, and the
  // nearer of the two is returned.
  if (m_phase == Phase::Ready) next = m_lastPing + protocol::kPingSeconds - m_now;
  if (m_waitingSince) {
    const double timeOut = *m_waitingSince + kAnswerSeconds - m_now;
    next = next ? std::min(*next, timeOut) : timeOut;
  }
  return next;
}

void MultiplayerClient::FollowSetUp() {
  const Link::State state = m_link->CurrentState();
  if (m_phase == Phase::Connecting && state == Link::State::Unreachable) {
    Fail(m_link->Error());
  } else if (m_phase == Phase::Connecting && state != Link::State::Connecting) {
    // The phase changes before the event is raised, so the listener can call InitCrypto or Login
    // from inside it. A link that has opened and closed again since the last poll also comes
    // through here; ProcessEvents then reports the loss.
    Enter(m_config.requireEncryption ? Phase::AwaitingEncryption : Phase::Ready);
    Raise({.type = Type::Connection, .success = true});
  } else if (m_phase == Phase::Encrypting && state == Link::State::Encrypted) {
    Enter(Phase::Ready);
    Raise({.type = Type::CryptoInit, .success = true});
  } else if (m_phase == Phase::Encrypting && state == Link::State::Untrusted) {
    // The link is kept and still counts as connected, so the hang-up or time-out that follows
    // raises ConnectionLost.
    Enter(Phase::Untrusted);
    Raise({.type = Type::CryptoInit, .success = false, .errorMessage = m_link->Error()});
  }
}

void MultiplayerClient::ReceiveLines(const std::function<bool()>& isBusy) {
  // isBusy is asked again before each line, so a listener that makes the game busy keeps the next
  // line queued in the link.
  while (m_phase == Phase::Ready && !(isBusy && isBusy())) {
    const std::optional<std::string> line = m_link->Receive();
    if (!line) return;
    Object message;
    try {
      message = protocol::ParseLine(*line);
    } catch (const protocol::MalformedMessage& error) {
      return Fail(error.what());  // Whatever that is, it is not a table server.
    }
    // Stands outside the try: a line that cannot be parsed ends the connection, while a message
    // with unusable fields is merely dropped by HandleMessage.
    HandleMessage(message);
  }
}

void MultiplayerClient::HandleMessage(const Object& message) {
  std::optional<ClientEvent> event;
  try {
    const std::string kind = message.RequireText("ev");
    if (kind == ev::kError) {
      spdlog::warn("[Multiplayer] The server refused a request: {}", message.GetText("errorMessage"));
    } else if (kind != ev::kPong) {
      event = ToEvent(message);
      if (m_config.debug) spdlog::debug("[Multiplayer] Received {}", kind);
    }
  } catch (const protocol::MalformedMessage& error) {
    spdlog::warn("[Multiplayer] Dropped a message: {}", error.what());
    return;
  }
  // A pong or a refused request proves the server alive as well as an event does. A dropped
  // message has returned above and leaves the wait running.
  m_waitingSince.reset();
  if (!event) return;

  // The client's own state is brought up to date before Raise, so a listener that asks for
  // LastJoinedRoom sees the new one.
  if (event->type == Type::Login) m_myId = event->user->id;
  if (event->type == Type::Logout) m_myId.reset();
  if (event->type == Type::RoomJoin) m_lastJoinedRoom = event->room;
  // A departure that names no user counts as ours. With m_myId at 7, a departure of user 7 clears
  // the room and one of user 9 leaves it alone.
  const bool leftRoom = event->type == Type::UserExitRoom && (!event->user || event->user->isItMe);
  if (leftRoom || event->type == Type::Logout) m_lastJoinedRoom.reset();
  Raise(*event);
}

ClientEvent MultiplayerClient::ToEvent(const Object& message) const {
  const std::string kind = message.RequireText("ev");
  ClientEvent event{.errorCode = message.GetInt("errorCode"),
                    .errorMessage = message.GetText("errorMessage"),
                    .room = message.FindText("room")};
  if (kind == ev::kLogin) {
    event.type = Type::Login;
    event.user = User{message.RequireInt("user"), true};
  } else if (kind == ev::kLoginError) {
    event.type = Type::LoginError;
  } else if (kind == ev::kLogout) {
    event.type = Type::Logout;
  } else if (kind == ev::kRoomJoined) {
    event.type = Type::RoomJoin;
    event.room = message.RequireText("room");
  } else if (kind == ev::kRoomJoinError) {
    event.type = Type::RoomJoinError;
  } else if (kind == ev::kUserLeft) {
    event.type = Type::UserExitRoom;
    // Before a login m_myId is empty and equals no id, so nobody is marked as us.
    if (const auto id = message.FindInt("user")) event.user = UserWithId(*id);
  } else if (kind == ev::kExtension) {
    event.type = Type::ExtensionResponse;
    event.cmd = CommandText(message);
    event.params = message.GetObject("params");
  } else if (kind == ev::kMessage) {
    event.type = message.GetBool("private") ? Type::PrivateMessage : Type::PublicMessage;
    event.message = message.GetText("text");
    event.sender = UserWithId(message.GetInt("sender"));
    event.data = message.GetObject("data");
  } else {
    // HandleMessage catches this, so an unknown event is logged and skipped without ending the
    // connection.
    throw protocol::MalformedMessage("the event is unknown");
  }
  return event;
}

void MultiplayerClient::KeepAlive() {
  const bool pingDue = m_phase == Phase::Ready && m_now - m_lastPing >= protocol::kPingSeconds;
  if (pingDue) {
    m_lastPing = m_now;
    Send({{"op", op::kPing}});
  }
  // A wait under way keeps its start, so further pings cannot put off the time-out: a ping at 100
  // with no answer fails at 100 + kAnswerSeconds. Outside Ready the wait needs no ping, which also
  // limits how long InitCrypto may be put off.
  if (!m_waitingSince && (pingDue || m_phase != Phase::Ready)) m_waitingSince = m_now;
  if (m_waitingSince && m_now - *m_waitingSince >= kAnswerSeconds) Fail("the server does not answer");
}

void MultiplayerClient::Enter(Phase phase) {
  m_phase = phase;
  // The first ping thus comes kPingSeconds after Ready is entered. The wait is only cleared here
  // and starts in KeepAlive, because Connect may run while m_now is still old or zero.
  m_lastPing = m_now;
  m_waitingSince.reset();
}

void MultiplayerClient::Fail(std::string reason) {
  // Chosen before Disconnect, which changes the phase that IsConnecting looks at.
  const Type type = IsConnecting() ? Type::Connection : Type::ConnectionLost;
  spdlog::warn("[Multiplayer] {}: {}", IsConnecting() ? "Cannot connect" : "Connection lost", reason);
  Disconnect();
  Raise({.type = type, .success = false, .errorMessage = std::move(reason)});
}

void MultiplayerClient::Raise(const ClientEvent& event) {
  const auto found = m_listeners.find(event.type);
  if (found == m_listeners.end() || !found->second) return;
  const Listener listener = found->second;  // It may remove itself.
  listener(event);
}

void MultiplayerClient::Login(Object params) {
  Send({{"op", op::kLogin}, {"zone", m_config.zone}, {"params", std::move(params)}});
}

void MultiplayerClient::SubscribeRoomGroup(const std::string& group) {
  Send({{"op", op::kSubscribe}, {"group", group}});
}

void MultiplayerClient::JoinRoom(const std::string& room) { Send({{"op", op::kJoin}, {"room", room}}); }

void MultiplayerClient::LeaveRoom() { Send({{"op", op::kLeave}}); }

void MultiplayerClient::SendExtension(const std::string& name, Object params, const std::optional<std::string>& room) {
  Send({{"op", op::kExtension}, {"name", name}, {"room", room}, {"params", std::move(params)}});
}

void MultiplayerClient::SendPublicMessage(const std::string& text, Object data) {
  SendPrivateMessage(text, 0, std::move(data));  // Recipient 0 is the whole table.
}

void MultiplayerClient::SendPrivateMessage(const std::string& text, int recipient, Object data) {
  Send({{"op", op::kMessage}, {"text", text}, {"to", recipient}, {"data", std::move(data)}});
}

void MultiplayerClient::Send(const Object& request) {
  const std::string kind = request.GetText("op");
  const std::string line = request.Dump();
  if (m_phase != Phase::Ready) {
    spdlog::error("[Multiplayer] Cannot send the {} request: there is no usable connection", kind);
  } else if (line.size() > protocol::kMaxLineToServer) {
    spdlog::error("[Multiplayer] Cannot send the {} request: it is too long", kind);
  } else {
    if (m_config.debug) spdlog::debug("[Multiplayer] Sending {}", kind);
    m_link->Send(line);
  }
}

}  // namespace skarnel::platform
