/*
 * Drives the client against a scripted server on a made-up clock. The constructor connects without
 * encryption and records three event types; Run then processes events once per simulated second.
 */
#include "platform/multiplayer/multiplayer_client.h"

#include <gtest/gtest.h>

#include "support/scripted_server.h"

namespace skarnel::platform {
namespace {

using Type = ClientEvent::Type;

class MultiplayerClientTest : public testing::Test {
 protected:
  MultiplayerClientTest() {
    for (Type type : {Type::ConnectionLost, Type::Logout, Type::RoomJoin}) {
      client.AddEventListener(type, [this](const ClientEvent& event) { events.push_back(event.type); });
    }
    client.Connect(server, {.requireEncryption = false});
    Run(1);
  }

  void Run(int seconds) {
    for (int i = 0; i < seconds; ++i) client.ProcessEvents(now++);
  }

  test::ScriptedServer server;
  MultiplayerClient client;
  std::vector<Type> events;
  double now = 1000;
};

TEST_F(MultiplayerClientTest, PingsKeepAnIdleConnectionUpEvenAcrossAStall) {
  Run(61);
  // The clock jumps ten minutes without processing, which must not count as the server's silence.
  now += 600;
  Run(60);
  EXPECT_TRUE(client.IsConnected());

  server.answersPings = false;
  // Ten seconds without answers are tolerated, but by 21 the client gives up and closes its side.
  Run(10);
  EXPECT_TRUE(client.IsConnected());
  Run(11);
  EXPECT_EQ(events, std::vector{Type::ConnectionLost});
  EXPECT_FALSE(server.IsConnected());
}

TEST_F(MultiplayerClientTest, TheServersLastWordsComeBeforeTheLoss) {
  server.Push({{"ev", "logout"}});
  server.HangUp();
  Run(2);
  EXPECT_EQ(events, (std::vector{Type::Logout, Type::ConnectionLost}));
}

TEST_F(MultiplayerClientTest, AnOddMessageIsDroppedAndTheNextOneArrives) {
  // The lines lack a type, name an unknown one, or give the room as a number.
  for (const char* line : {R"({})", R"({"ev":"dance"})", R"({"ev":"roomJoined","room":5})"}) server.PushLine(line);
  client.JoinRoom("Skarnel");
  Run(1);
  EXPECT_EQ(events, std::vector{Type::RoomJoin});
  EXPECT_EQ(client.LastJoinedRoom(), "Skarnel");
}

TEST_F(MultiplayerClientTest, HoldsBackRequestsThatAreUnprotectedOrWouldCostTheConnection) {
  // The message is too long to send, and the login must not travel over an unencrypted connection.
  client.SendPublicMessage(std::string(5000, 'a'), {});
  client.Connect(server, {.requireEncryption = true});
  Run(2);
  client.Login({{"utoken", "secret"}});
  EXPECT_TRUE(client.IsConnected());
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace skarnel::platform
