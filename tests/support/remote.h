/*
 * Drives a client link to a running server process in real time. The constructor waits for the
 * link to open and, unless told otherwise, to be encrypted, so a test can send at once. Waiting
 * goes through PollUntil, which polls the link and tries a condition until it holds or time runs
 * out. Lines that arrive while another one is awaited are dropped, so answers must be awaited in
 * the order in which they come.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/multiplayer/tcp_network.h"
#include "protocol/lines.h"
#include "support/server_process.h"

namespace skarnel::test {

// The game's own TLS link to the real program.
class Remote {
 public:
  using Object = protocol::Object;
  using State = platform::Link::State;
  // Thrown when the link closes before the answer and also when PollUntil runs out of time.
  struct NoAnswer : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit Remote(const ServerProcess& server, bool encrypt = true)
      : m_network(server.Certificate()), m_link(m_network.Open("127.0.0.1", server.Port())) {
    EXPECT_TRUE(Reaches(State::Open));
    // A failed EXPECT does not leave the constructor, so the test goes on with a link that never
    // reached the state.
    if (!encrypt) return;
    m_link->StartEncryption();
    EXPECT_TRUE(Reaches(State::Encrypted)) << m_link->Error();
  }

  void Send(std::string_view line) {
    m_link->Send(line);
    m_link->Poll();
  }
  void Command(int command, const Object& data) {
    Send(Object{{"op", "extension"}, {"name", "client_cmd"}, {"params", Object{{"cmd", command}, {"data", data}}}}
             .Dump());
  }
  Object Login(const std::string& token) {
    Send(Object{{"op", "login"}, {"params", Object{{"utoken", token}}}}.Dump());
    return Await(1801).GetObject("profile");
  }
  // The next event of this kind; throws when the link closes first.
  Object AwaitEvent(std::string_view ev) {
    Object event;
    PollUntil([&] {
      const std::optional<std::string> line = m_link->Receive();
      event = line ? protocol::ParseLine(*line) : Object();
      // A closed link ends the wait only once no line is left, so an event that came just before
      // the close is still found. After a close or a timeout `event` is not the wanted one, and
      // the check below throws.
      return event.GetText("ev") == ev || (!line && m_link->CurrentState() == State::Closed);
    });
    if (event.GetText("ev") != ev) throw NoAnswer(std::string(ev) + " did not come");
    return event;
  }

  // Throws when the link closes first.
  Object Await(int action) {
    Object params;
    PollUntil([&] {
      const std::optional<std::string> line = m_link->Receive();
      // Any event's "params" are looked at, whatever its "ev"; a round without a line leaves them
      // empty.
      params = line ? protocol::ParseLine(*line).GetObject("params") : Object();
      return params.GetInt("action") == action || (!line && m_link->CurrentState() == State::Closed);
    });
    if (params.GetInt("action") != action) throw NoAnswer("action " + std::to_string(action) + " did not come");
    return params;
  }
  bool Reaches(State state) {
    return PollUntil([&] {
      if (state == State::Closed) m_link->Receive();  // Only a link that is read notices the end.
      return m_link->CurrentState() == state;
    });
  }

 private:
  // Shorter than the server's limit on silence, which would close any connection in the end.
  bool PollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // The link is polled before each try of the condition, and the deadline counts only after a
    // failed try, so success on the last poll is still success.
    for (m_link->Poll(); !done(); m_link->Poll()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  platform::TcpNetwork m_network;
  std::unique_ptr<platform::Link> m_link;
};

}  // namespace skarnel::test
