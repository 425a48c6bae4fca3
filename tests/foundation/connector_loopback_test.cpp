/*
 * Drives the connector over real TCP sockets on the local machine, with TLS or plain lines,
 * against a peer that the tests pump by hand. A test calls Listen before Connect, because Connect
 * asks the peer for its port, then turns engine and peer until an event or a log line has arrived.
 * Events, log and chat gather in the fixture and are compared afterwards. Two kinds of time
 * matter: RunUntil spends real time while the engine's clock rests, and RunSeconds moves the
 * engine's clock to bring on time-outs.
 */
#include <cstdlib>
#include <thread>

#include "connector_fixture.h"
#include "loopback_peer.h"
#include "platform/multiplayer/tcp_network.h"
#include "support/temp_dir.h"

namespace skarnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Speaks = test::LoopbackPeer::Speaks;

class ConnectorLoopbackTest : public test::ConnectorFixture {
 protected:
  // The variable belongs to the whole process, so a value left behind by one test would change
  // what later tests trust.
  ~ConnectorLoopbackTest() override { unsetenv("SSL_CERT_FILE"); }

  // Replaces any earlier peer and empties both records, so a test that loops counts its events
  // from zero in each round.
  void Listen(Speaks speaks = Speaks::Tls) {
    peer.emplace(certificate, speaks);
    events.clear();
    log.str("");
  }

  void Connect(const std::filesystem::path& pinned, const std::string& host = "127.0.0.1") {
    connector->Reset();
    Provide<platform::Network, platform::TcpNetwork>(pinned);
    connector->Host = host;
    connector->Port = peer->Port();
    connector->connect();
  }

  // The sockets take real time, while the engine's clock stands still: a slow machine causes no time-out.
  void RunUntil(const std::function<bool()>& done) {
    // Each turn sleeps at least a millisecond, so giving up takes 20 seconds or more of real time.
    for (int i = 0; i < 20000 && !done(); ++i) {
      engine.Step(0);
      peer->Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << log.str();
  }
  void AwaitEvents(std::size_t count) {
    RunUntil([&] { return events.size() >= count; });
  }
  void AwaitLog(const std::string& text) {
    RunUntil([&] { return log.str().find(text) != std::string::npos; });
  }

  // The order of these fields matters: certificate is built from folder, and the peer is destroyed
  // before the folder.
  test::TempDir folder;
  std::filesystem::path certificate = folder.Path() / "server.crt";
  std::optional<test::LoopbackPeer> peer;
};

TEST_F(ConnectorLoopbackTest, LogsInJoinsPlaysAndChatsOverTls) {
  Listen();
  Connect(certificate);
  AwaitEvents(1);
  // A parameter without a value is left out: username does not appear in the login line expected
  // below.
  connector->login(true, "secret-token", {{"appId", "secret-key"}, {"username", std::nullopt}});
  connector->joinRoom();
  peer->Write("{\"ev\":\"login\",\"user\":5}\n{\"ev\":\"roomJoined\",\"room\":\"Skarnel\"}\n");
  AwaitEvents(3);
  connector->SendCommand(600, {{"lid", 7}});
  connector->sendMessage("Hi", 12, 0);
  connector->sendMessage("Psst", 12, 34);
  // Five calls make six lines, because the subscription to the games group goes out without a call
  // of its own here.
  RunUntil([&] { return std::ranges::count(peer->Received(), '\n') == 6; });
  EXPECT_EQ(
      peer->Received(),
      R"({"op":"login","zone":"BasicExamples","params":{"utoken":"secret-token","appId":"secret-key","isGuest":true}}
{"op":"subscribe","group":"games"}
{"op":"join","room":"Skarnel"}
{"op":"extension","name":"client_cmd","room":"Skarnel","params":{"cmd":600,"data":{"lid":7}}}
{"op":"message","text":"Hi","to":0,"data":{"uid":12}}
{"op":"message","text":"Psst","to":34,"data":{"uid":12}}
)");

  // Sender 5 is the user from the login reply, so "Hi" counts as the player's own message. Chat
  // lands in its own list, which is why these three lines raise the event count from 3 to 4 and
  // not to 6.
  peer->Write(R"({"ev":"message","private":false,"sender":5,"text":"Hi","data":{"uid":12}}
{"ev":"message","private":true,"sender":34,"text":"Yes?","data":{"uid":9}}
{"ev":"extension","cmd":"701","room":null,"params":{"action":1801,"token":"secret-new"}}
)");
  AwaitEvents(4);
  EXPECT_THAT(events, ElementsAre("onConnectionSuccess", "onLoginSuccess", "onRoomJoined", "onRoomExtensionResponse"));
  EXPECT_EQ(lastEvent.params.GetInt("action"), 1801);
  EXPECT_THAT(chat, ElementsAre(testing::FieldsAre("Hi", false, true, 12), testing::FieldsAre("Yes?", true, false, 9)));
  // One word covers the login token, the appId value and the new token from the server, since each
  // of them contains it.
  EXPECT_THAT(log.str(), testing::AllOf(HasSubstr("login"), Not(HasSubstr("secret"))));
}

TEST_F(ConnectorLoopbackTest, AServerThatIsNotTrustedNeverGetsTheLogin) {
  const std::filesystem::path other = folder.Path() / "other.crt";
  const test::LoopbackPeer stranger(other, Speaks::Tls);
  // The pins stand for another peer's certificate, a file that does not exist, and no pin at all,
  // where the system's trust decides.
  for (const std::filesystem::path& pinned : {other, folder.Path() / "missing.crt", std::filesystem::path()}) {
    SCOPED_TRACE(pinned);
    Listen();
    Connect(pinned, "localhost");
    AwaitLog("Encryption initialization failed: ");
    connector->login(true, "secret-token");
    RunSeconds(1);
    peer->Pump();
    EXPECT_THAT(events, IsEmpty());
    // A failed set-up leaves the connector connected for a while, though the peer has no client;
    // just the log tells of it until the time-out.
    EXPECT_TRUE(connector->IsConnected());
    EXPECT_FALSE(peer->HasClient());
    EXPECT_THAT(log.str(), HasSubstr("Cannot send the login"));
    // The home screen waits for an event, so the set-up that went wrong must not hold the line open for ever.
    RunSeconds(15);
    EXPECT_THAT(events, ElementsAre("onConnectionLost"));
    EXPECT_FALSE(connector->IsConnected());
  }
}

TEST_F(ConnectorLoopbackTest, WithoutAPinTheSystemsTrustAndTheHostNameDecide) {
  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  Listen();
  Connect({}, "localhost");
  AwaitEvents(1);
  EXPECT_THAT(events, ElementsAre("onConnectionSuccess"));

  Listen();
  // The trust is the same as above and just the host differs, so it is the name check that
  // refuses. With the certificate pinned, the first test connects to this very address.
  Connect({}, "127.0.0.1");
  AwaitLog("Encryption initialization failed: ");
}

TEST_F(ConnectorLoopbackTest, WithoutEncryptionLinesTravelAsTheyAre) {
  connector->useEncryption = false;
  Listen(Speaks::Plain);
  Connect({});
  AwaitEvents(1);
  connector->leaveRoom();
  RunUntil([&] { return peer->Received() == "{\"op\":\"leave\"}\n"; });
}

TEST_F(ConnectorLoopbackTest, NobodyListeningIsAFailedConnection) {
  Listen();
  peer->Close();
  Connect(certificate);
  AwaitEvents(1);
  EXPECT_THAT(events, ElementsAre("onConnectionFailed"));
}

TEST_F(ConnectorLoopbackTest, AServerThatClosesFallsSilentOrBabblesIsALostConnection) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"closes", [&] { peer->Close(); }},
      {"is silent", [&] { RunSeconds(21); }},
      {"babbles", [&] { peer->Write("\xff\xfe hello\n"); }},
      {"never ends its line", [&] { peer->Write(std::string(100'000, 'a')); }},
      {"nests", [&] { peer->Write(std::string(50'000, '[') + "\n"); }},
  };
  for (const auto& [name, misbehave] : cases) {
    SCOPED_TRACE(name);
    Listen();
    Connect(certificate);
    // Both ends must be ready: the event shows that the connector is through, and the peer needs
    // its client before it can write to it.
    RunUntil([&] { return peer->HasClient() && !events.empty(); });
    misbehave();
    AwaitEvents(2);
    EXPECT_THAT(events, ElementsAre("onConnectionSuccess", "onConnectionLost"));
    // A lost connection keeps its client object, whereas disconnect() leaves client() null.
    EXPECT_NE(connector->client(), nullptr);
    EXPECT_FALSE(connector->IsConnected());
  }
}

TEST_F(ConnectorLoopbackTest, AServerThatNeverAnswersTheHandshakeIsALostConnection) {
  Listen(Speaks::Plain);
  Connect(certificate);
  // The first bytes received are the start of the connector's handshake, which a plain peer does
  // not answer. No success event may come before the loss.
  RunUntil([&] { return !peer->Received().empty(); });
  RunSeconds(21);
  EXPECT_THAT(events, ElementsAre("onConnectionLost"));
}

}  // namespace
}  // namespace skarnel
