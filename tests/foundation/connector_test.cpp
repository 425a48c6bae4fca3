/*
 * Tests the connector's own rules against a scripted server that takes the place of the network,
 * so no sockets or real time are involved. Pushed server lines and the connector's requests are
 * worked off as the test runs frames, and listeners note what reaches them in events. Most checks
 * therefore come in three steps: push or call, run a frame or two, compare the lists. Dispatching
 * an event directly needs no frame.
 */
#include "connector_fixture.h"
#include "support/scripted_server.h"

namespace skarnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kResponse[] = "onRoomExtensionResponse";

class ConnectorTest : public test::ConnectorFixture {
 protected:
  // Clears the traces of connecting and logging in, so that a test sees just what it causes
  // itself. Connecting takes two frames here and the login one more.
  void SignIn() {
    connector->connect();
    RunFrames(2);
    connector->login(true, std::nullopt);
    RunFrames(1);
    events.clear();
    server.ClearRequests();
  }

  // The name is noted after the callback has run, so a callback that throws leaves no entry, and
  // one that removes its own listener still does.
  void ListenAs(
      const std::string& nameSpace, std::function<void()> then = [] {}) {
    connector->AddActionListener(screen, nameSpace, kResponse, [this, nameSpace, then](const ClientEvent&) {
      then();
      events.push_back(nameSpace);
    });
  }

  // Set up with the fixture, so the scripted server is in place before a test body first calls
  // connect().
  test::ScriptedServer& server = Provide<platform::Network, test::ScriptedServer>();
};

TEST_F(ConnectorTest, OnlyAnEffectiveConnectCountsAndSetsTheDefaultRoom) {
  connector->connect("CardWar");
  // The first call is still pending here, and the one after RunFrames(2) meets a live connection.
  // Neither may open a second connection or replace the room CardWar.
  connector->connect("Ignored");
  connector->disconnect();  // Not connected yet.
  RunFrames(2);
  connector->connect("Ignored");
  connector->joinRoom();
  RunFrames(1);
  EXPECT_EQ(server.ConnectionCount(), 1);
  EXPECT_EQ(lastEvent.room, "CardWar");
  EXPECT_THAT(events, ElementsAre("onConnectionSuccess", "onRoomJoined"));
}

TEST_F(ConnectorTest, ServerLinesBecomeLocalEvents) {
  SignIn();
  // A cmd may be a number or a text, but has to be whole: "701" and 701 count, "701x", 701.5 and
  // true give no event. A userLeft line matters when it names user 1 or nobody; user 2 leaving is
  // somebody else's affair.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {R"({"ev":"extension","cmd":"701"})", {kResponse}},
      {R"({"ev":"extension","cmd":"700"})", {"onPlayerReady"}},
      {R"({"ev":"extension","cmd":"702"})", {}},
      {R"({"ev":"extension","cmd":"701x"})", {}},
      {R"({"ev":"extension","cmd":701})", {kResponse}},
      {R"({"ev":"extension","cmd":700})", {"onPlayerReady"}},
      {R"({"ev":"extension","cmd":701.5})", {}},
      {R"({"ev":"extension","cmd":true})", {}},
      {R"({"ev":"extension"})", {}},
      {R"({"ev":"userLeft","user":1})", {"onRoomLeft"}},
      {R"({"ev":"userLeft"})", {"onRoomLeft"}},
      {R"({"ev":"userLeft","user":2})", {}},
      {R"({"ev":"roomJoinError","errorCode":22})", {"onRoomJoinError"}},
      {R"({"ev":"error","errorMessage":"No"})", {}},
      {R"({"ev":"loginError"})", {"onLoginFailed"}},
      {R"({"ev":"logout"})", {"onLogout"}},
  };
  for (const auto& [line, expected] : cases) {
    server.PushLine(line);
    RunFrames(1);
    // The exchange empties the list for the next case, even when the comparison fails.
    EXPECT_EQ(std::exchange(events, {}), expected) << line;
  }
}

TEST_F(ConnectorTest, CommandsGoToTheRoomOnlyWhileInIt) {
  SignIn();
  connector->joinRoom();
  RunFrames(1);
  // The texts are laid over the numbers: b is first 1, then "text", and keeps its place before a.
  connector->SendCommand(602, {{"b", 1}, {"a", 2}}, {{"b", "text"}});
  connector->leaveRoom();
  RunFrames(1);
  connector->SendCommand(1600);
  const auto sent = server.Requests("extension");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].GetText("room"), "Skarnel");
  EXPECT_EQ(sent[0].GetObject("params").Dump(), R"({"cmd":602,"data":{"b":"text","a":2}})");
  EXPECT_EQ(sent[1].Dump(), R"({"op":"extension","name":"client_cmd","room":null,"params":{"cmd":1600,"data":{}}})");
}

TEST_F(ConnectorTest, SendingWithoutAClientOnlyLogs) {
  connector->login(true, "token");
  connector->joinRoom();
  connector->leaveRoom();
  connector->SendCommand(600);
  connector->sendMessage("Hi", 1, 0);
  // One log line for each of the five refused calls.
  EXPECT_EQ(std::ranges::count(log.str(), '\n'), 5);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ConnectorTest, AListenerMayDisconnectOrReconnect) {
  SignIn();
  ListenAs("TEST", [this] { connector->disconnect(); });
  // Both actions are queued before a frame runs. The first one's listener disconnects, and the
  // second must then be dropped.
  server.PushAction(1);
  server.PushAction(2);
  RunFrames(2);
  EXPECT_THAT(events, ElementsAre("TEST"));
  EXPECT_EQ(connector->client(), nullptr);

  SignIn();
  // Reconnecting from inside the handler must work: the loss leads straight to a new connection,
  // whose success is the one event noted.
  connector->AddActionListener(screen, "TEST", "onConnectionLost", [this](const auto&) { connector->connect(); });
  server.HangUp();
  RunFrames(3);
  EXPECT_THAT(events, ElementsAre("onConnectionSuccess"));
}

TEST_F(ConnectorTest, EveryNamespaceHearsAnEventUntilTheRegistryChanges) {
  connector->removeAllEventListeners("TEST");
  // The second listener for the same namespace and event replaces this one, and the nameless one
  // is turned down with a log line. In the first dispatch, A removes something unregistered, which
  // changes nothing, so B is reached; B removes itself, which ends the dispatch before C. The
  // second dispatch finds A and C.
  ListenAs("A", [] { FAIL() << "replaced"; });
  ListenAs("A", [this] { connector->removeEventListener("A", "unregistered"); });
  ListenAs("", [] { FAIL() << "nameless"; });
  ListenAs("B", [this] { connector->removeAllEventListeners("B"); });
  ListenAs("C");
  connector->DispatchEvent(kResponse, {});
  connector->DispatchEvent(kResponse, {});
  EXPECT_THAT(events, ElementsAre("A", "B", "A", "C"));
  EXPECT_THAT(log.str(), HasSubstr("NEED TO SET NAMESPACE...."));
}

TEST_F(ConnectorTest, ListenersDieWithTheirComponent) {
  SignIn();
  screen->Owner()->Destroy();
  RunFrames(1);
  server.PushAction(800);
  server.PushChat("Hi", 7, 2);
  RunFrames(1);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(chat, IsEmpty());
}

TEST_F(ConnectorTest, AFailingListenerEndsOneDispatchAndOnlyOurOwnMistakeIsAFault) {
  SignIn();
  connector->AddActionListener(screen, "TEST", kResponse, [](const ClientEvent& event) {
    if (event.params.GetInt("lid") == 13) throw std::logic_error("our own");
  });
  ListenAs("LATER");
  // "seven" makes GetInt throw, which is put down to the server and logged. 13 raises our own
  // logic_error, which becomes a fault. Both end their dispatch before LATER, so LATER hears just
  // the third action.
  server.PushAction(800, {{"lid", "seven"}});
  server.PushAction(800, {{"lid", 13}});
  server.PushAction(800, {{"lid", 7}});
  RunFrames(1);
  EXPECT_THAT(events, ElementsAre("LATER"));
  EXPECT_THAT(log.str(), HasSubstr("lid is not a whole number"));
  EXPECT_THAT(Shared<Faults>().Take(), ElementsAre(HasSubstr("our own")));
}

}  // namespace
}  // namespace skarnel
