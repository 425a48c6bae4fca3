/*
 * Plays a table server in memory: lines from the client are parsed and recorded, and replies are
 * queued until the client's side takes them. A Connection is shared by the server and its Peer, so
 * either can close it and the other notices. Lines come in through Deliver and Handle, and go out
 * through Push and NextLine. The server follows joins and leaves to know which room to name in the
 * actions it pushes.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/multiplayer/memory_network.h"
#include "protocol/lines.h"
#include "protocol/wire.h"

namespace skarnel::test {

// Lets a test play the table server:
//
//   auto& server = Provide<platform::Network, test::ScriptedServer>();
//   server.PushAction(806, {{"lid", 7}});     // reaches the client in the next frame
//   EXPECT_EQ(server.Commands(602).size(), 1u);
//
// It answers pings, logins, joins and leaves by itself unless told not to; everything else is up to the test.
class ScriptedServer final : public platform::MemoryNetwork {
 public:
  static constexpr int kUserId = 1;

  bool acceptsConnections = true;
  bool answersPings = true;
  bool answersRequests = true;

  // What the client sent over all its connections, pings aside.
  const std::vector<protocol::Object>& Requests() const { return m_requests; }
  void ClearRequests() { m_requests.clear(); }

  std::vector<protocol::Object> Requests(std::string_view op) const {
    std::vector<protocol::Object> found;
    for (const protocol::Object& request : m_requests) {
      if (request.GetText("op") == op) found.push_back(request);
    }
    return found;
  }

  // The "data" of every game command with this number.
  std::vector<protocol::Object> Commands(int cmd) const {
    std::vector<protocol::Object> found;
    for (const protocol::Object& request : Requests(protocol::op::kExtension)) {
      const protocol::Object params = request.GetObject("params");
      if (params.GetInt("cmd") == cmd) found.push_back(params.GetObject("data"));
    }
    return found;
  }

  // Goes to the newest connection. Before the first one is accepted, the lines land in a closed
  // placeholder that no peer reads.
  void PushLine(std::string line) { m_connection->lines.push_back(std::move(line)); }
  void Push(const protocol::Object& message) { PushLine(message.Dump()); }

  void PushAction(int action, protocol::Object params = {}) {
    // Added to the caller's fields: PushAction(806, {{"lid", 7}}) sends "params" with both "lid" 7
    // and "action" 806.
    params.Put("action", action);
    Push({{"ev", protocol::ev::kExtension}, {"cmd", "701"}, {"room", m_room}, {"params", std::move(params)}});
  }

  void PushChat(const std::string& text, int uid, int sender, bool isPrivate = false) {
    Push({{"ev", protocol::ev::kMessage},
          {"private", isPrivate},
          {"sender", sender},
          {"text", text},
          {"data", protocol::Object{{"uid", uid}}}});
  }

  // Only marks the connection closed. Lines queued earlier stay, and NextLine still hands them
  // out.
  void HangUp() { m_connection->open = false; }
  bool IsConnected() const { return m_connection->open; }
  int ConnectionCount() const { return m_connectionCount; }
  const std::optional<std::string>& Room() const { return m_room; }

 private:
  struct Connection {
    bool open = false;
    std::deque<std::string> lines;
  };

  class Peer final : public platform::MemoryPeer {
   public:
    // The peer keeps its own share of the connection that is current now. When an old peer is
    // destroyed after a reconnect, it closes its own connection and not the new one.
    explicit Peer(ScriptedServer& server) : m_server(server), m_connection(server.m_connection) {}
    ~Peer() override { m_connection->open = false; }

    void Deliver(std::string_view line) override { m_server.Handle(protocol::ParseLine(line)); }
    bool IsClosed() const override { return !m_connection->open; }
    std::optional<std::string> NextLine() override {
      if (m_connection->lines.empty()) return std::nullopt;
      std::string line = std::move(m_connection->lines.front());
      m_connection->lines.pop_front();
      return line;
    }

   private:
    ScriptedServer& m_server;
    std::shared_ptr<Connection> m_connection;
  };

  std::unique_ptr<platform::MemoryPeer> Accept() override {
    if (!acceptsConnections) return nullptr;
    ++m_connectionCount;
    // A new connection starts outside any room, so the client has to join again after a reconnect.
    // Requests, in contrast, are kept across connections.
    m_room.reset();
    // Must come before the Peer is made, because its constructor copies this pointer. The fresh
    // queue also keeps lines meant for the last connection from reaching this one.
    m_connection = std::make_shared<Connection>(Connection{.open = true});
    return std::make_unique<Peer>(*this);
  }

  void Handle(const protocol::Object& request) {
    const std::string op = request.GetText("op");
    if (op == protocol::op::kPing) {
      // Pings return here and so never reach the record; with answersPings off, they go unanswered
      // without a trace.
      if (answersPings) Push({{"ev", protocol::ev::kPong}});
      return;
    }
    // Recorded before the check below, so a test that turns answersRequests off still sees the
    // request and can push its own reply. A join then does not set m_room, and pushed actions do
    // not name the new room.
    m_requests.push_back(request);
    if (!answersRequests) return;

    if (op == protocol::op::kLogin) {
      // Any login succeeds as kUserId; what the client sent with it is not looked at.
      Push({{"ev", protocol::ev::kLogin}, {"user", kUserId}});
    } else if (op == protocol::op::kJoin) {
      m_room = request.GetText("room");
      Push({{"ev", protocol::ev::kRoomJoined}, {"room", m_room}});
    } else if (op == protocol::op::kLeave && m_room) {
      // Pushed before the reset, as the reply names the room being left. A leave outside any room
      // gets no answer.
      Push({{"ev", protocol::ev::kUserLeft}, {"room", m_room}, {"user", kUserId}});
      m_room.reset();
    }
  }

  // Never null, so IsConnected, HangUp and PushLine also work before the client has connected.
  std::shared_ptr<Connection> m_connection = std::make_shared<Connection>();
  std::vector<protocol::Object> m_requests;
  std::optional<std::string> m_room;
  int m_connectionCount = 0;
};

}  // namespace skarnel::test
