#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "protocol/lines.h"
#include "protocol/object.h"
#include "server/accounts/accounts.h"
#include "server/server.h"

namespace skarnel::test {

// One connection to a server core. It keeps what it hears.
class TestClient {
 public:
  using Object = protocol::Object;

  explicit TestClient(server::Server& server, std::string_view address = {})
      : m_server(server), m_id(server.Open(address)) {}

  // Each of these gives the events that answered it at once.
  std::vector<Object> SendLine(std::string_view line) {
    Pump();
    const std::size_t before = events.size();
    m_server.Feed(m_id, line);
    Pump();
    return {events.begin() + static_cast<std::ptrdiff_t>(before), events.end()};
  }
  std::vector<Object> Send(const Object& request) { return SendLine(request.Dump()); }
  std::vector<Object> Login(const std::string& token = {}) {
    return Send({{"op", "login"}, {"params", Object{{"utoken", token}}}});
  }
  std::vector<Object> Leave() { return Send({{"op", "leave"}}); }

  // False when the server refused it.
  bool Command(int command, const Object& data = {}) {
    const Object params{{"cmd", command}, {"data", data}};
    const auto answers = Send({{"op", "extension"}, {"name", "client_cmd"}, {"params", params}});
    return std::ranges::none_of(answers, [](const Object& event) { return event.GetText("ev") == "error"; });
  }

  // Joins the room and sends "ready".
  bool Sit(std::string_view room, int localId) {
    lid = localId;
    Send({{"op", "join"}, {"room", room}});
    return Command(600, {{"lid", localId}});
  }

  void Close() { m_server.Close(m_id); }
  bool IsOpen() const { return m_server.IsOpen(m_id); }

  // The "params" of every extension response with this action, oldest first.
  std::vector<Object> Heard(int action) {
    Pump();
    std::vector<Object> found;
    for (const Object& params : actions) {
      if (params.GetInt("action") == action) found.push_back(params);
    }
    return found;
  }
  Object Last(int action) {
    const std::vector<Object> found = Heard(action);
    if (found.empty()) throw std::runtime_error("action " + std::to_string(action) + " has not come");
    return found.back();
  }
  void Forget() {
    Pump();
    events.clear();
    actions.clear();
  }

  // Asks the server afresh.
  Object Profile() {
    Command(1600);
    return Last(1803).GetObject("profile");
  }
  int Chips() { return Profile().GetInt("pot"); }

  void Pump() {
    for (const std::string& line : m_server.Take(m_id)) {
      const Object& event = events.emplace_back(protocol::ParseLine(line));
      if (event.GetText("ev") == "login") userId = event.GetInt("user");
      if (event.GetText("ev") != "extension") continue;
      actions.push_back(event.GetObject("params"));
      if (onAction) m_unhandled.push_back(actions.back());
    }
  }
  void React() {
    Pump();
    for (const Object& params : std::exchange(m_unhandled, {})) onAction(params);
  }

  int userId = 0;
  int lid = 0;
  std::vector<Object> events;   // Every line.
  std::vector<Object> actions;  // The "params" of every extension response.
  // Lets the client play by itself: TestServer::Run calls it for each action, and it may send commands.
  std::function<void(const Object& params)> onAction;

 private:
  server::Server& m_server;
  server::ConnectionId m_id;
  std::vector<Object> m_unhandled;
};

// A seeded server core with its accounts in memory. The test fails if the server reports a fault.
class TestServer {
 public:
  explicit TestServer(const server::ServerOptions& options = {.seed = 1, .dropSilentClients = false}) : core(options) {}
  ~TestServer() { EXPECT_EQ(core.Faults(), expectedFaults); }

  TestClient& Connect(std::string_view address = {}) { return m_clients.emplace_back(core, address); }
  // For example SignIn({.name = "Ada", .chips = 100}).
  TestClient& SignIn(const server::Account& account = {.name = "Tester"}) {
    const std::string token = server::NewToken();
    core.StoredAccounts().Create(account, token);
    TestClient& client = Connect();
    client.Login(token);
    return client;
  }
  TestClient& Sit(std::string_view room, int localId) {
    TestClient& client = SignIn();
    EXPECT_TRUE(client.Sit(room, localId));
    return client;
  }

  // False if `done` has not held within `seconds` of server time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 120) {
    for (double passed = 0; !done(); passed += step) {
      if (passed > seconds - step / 2) return false;
      core.Advance(step);
      for (TestClient& client : m_clients) client.React();
    }
    return true;
  }
  void Run(double seconds) {
    RunUntil([] { return false; }, seconds);
  }
  // Runs until the client hears the action anew, and gives its "params".
  protocol::Object Await(TestClient& client, int action, double seconds = 120) {
    client.Pump();
    std::size_t next = client.actions.size();
    const auto heard = [&] {
      while (next < client.actions.size() && client.actions[next].GetInt("action") != action) ++next;
      return next < client.actions.size();
    };
    if (!RunUntil(heard, seconds)) throw std::runtime_error("action " + std::to_string(action) + " did not come");
    return client.actions[next];
  }

  server::Server core;
  double step = 0.1;
  int expectedFaults = 0;

 private:
  std::list<TestClient> m_clients;
};

}  // namespace skarnel::test
