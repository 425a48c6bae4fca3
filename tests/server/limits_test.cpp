#include <gtest/gtest.h>

#include "support/test_server.h"

namespace skarnel::server {
namespace {

using protocol::Object;
using test::TestClient;
using test::TestServer;

constexpr char kPing[] = R"({"op":"ping"})";

TEST(Limits, AHostileLineClosesThatConnectionAndFreesItsSeat) {
  const std::string deep = R"({"op":"ping","a":)" + std::string(500, '[') + std::string(500, ']') + "}";
  const std::string large = kPing + std::string(4096, ' ');
  for (const std::string& line : {deep, large, std::string(), std::string("[]"), std::string(R"({"op":"ping")"),
                                  std::string("{\"op\":\"\xff\"}"), std::string(R"({"op":1e999})")}) {
    TestServer server;
    TestClient& witness = server.Sit("Skarnel", 1);
    TestClient& hostile = server.Sit("Skarnel", 2);
    EXPECT_TRUE(hostile.SendLine(line).empty());
    EXPECT_FALSE(hostile.IsOpen()) << line.substr(0, 20);
    EXPECT_TRUE(hostile.SendLine(kPing).empty());
    EXPECT_EQ(witness.Heard(801).size(), 1);
    EXPECT_TRUE(witness.IsOpen());
  }
}

TEST(Limits, ARequestThatMakesNoSenseIsOnlyRefused) {
  TestServer server;
  TestClient& client = server.SignIn();
  for (const char* line :
       {"{}", R"({"op":7})", R"({"op":"dance"})", R"({"op":"join"})", R"({"op":"message","text":"hi"})",
        R"({"op":"extension","name":"other","params":{"cmd":1600}})",
        R"({"op":"extension","name":"client_cmd","params":{"cmd":600,"data":{"lid":1}}})"}) {
    EXPECT_EQ(client.SendLine(line).at(0).GetText("ev"), "error") << line;
  }
  EXPECT_TRUE(client.IsOpen());
}

TEST(Limits, AFloodIsClosedButQuickPlayIsNot) {
  TestServer server;
  TestClient& client = server.Connect();
  for (int i = 0; i < 1000; ++i) {
    client.SendLine(kPing);
    server.core.Advance(0.05);
  }
  EXPECT_TRUE(client.IsOpen());
  for (int i = 0; i < 200; ++i) client.SendLine(kPing);
  EXPECT_FALSE(client.IsOpen());
}

TEST(Limits, TwentySecondsOfSilenceClose) {
  TestServer server({.seed = 1});
  TestClient& client = server.SignIn();
  server.Run(19);
  client.SendLine(kPing);
  server.Run(19.5);
  EXPECT_TRUE(client.IsOpen());
  server.Run(1);
  EXPECT_FALSE(client.IsOpen());
}

TEST(Limits, OnlyALoginKeepsAConnectionPastItsFirstSeconds) {
  TestServer server({.appKey = "key", .seed = 1});
  TestClient& player = server.Connect();
  TestClient& idle = server.Connect();
  TestClient& refused = server.Connect();
  server.Run(4);
  player.Send({{"op", "login"}, {"params", Object{{"appId", "key"}}}});
  idle.SendLine(kPing);
  EXPECT_EQ(refused.Login().at(0).GetText("ev"), "loginError");
  server.Run(0.9);
  EXPECT_TRUE(idle.IsOpen() && refused.IsOpen());
  server.Run(0.2);
  EXPECT_TRUE(player.IsOpen());
  EXPECT_FALSE(idle.IsOpen());
  EXPECT_FALSE(refused.IsOpen());
}

TEST(Limits, ALoginThatIsReplacedEarlyKeepsItsConnection) {
  TestServer server({.seed = 1});
  const std::string token = NewToken();
  server.core.StoredAccounts().Create({.name = "Ada"}, token);
  TestClient& replaced = server.Connect();
  replaced.Login(token);
  server.Run(2);
  EXPECT_EQ(server.Connect().Login(token).at(0).GetText("ev"), "login");
  replaced.Pump();
  EXPECT_EQ(replaced.events.back().GetText("ev"), "logout");
  server.Run(3.5);
  EXPECT_TRUE(replaced.IsOpen());
  EXPECT_EQ(replaced.SendLine(kPing).at(0).GetText("ev"), "pong");
}

TEST(Limits, OneAddressOpensOnlyAFewGuestAccountsAMinute) {
  TestServer server;
  const std::string known = NewToken();
  server.core.StoredAccounts().Create({.name = "Ada"}, known);
  const auto opened = [&](std::string_view address, int tries, double pause = 0) {
    int count = 0;
    for (int i = 0; i < tries; ++i) {
      const Object answer = server.Connect(address).Login().at(0);
      if (answer.GetText("ev") == "login") {
        ++count;
      } else {
        EXPECT_EQ(answer.GetText("errorMessage"), "Too many new accounts; try again in a minute");
      }
      server.core.Advance(pause);
    }
    return count;
  };

  EXPECT_EQ(opened("198.51.100.7", 50), 5);
  EXPECT_EQ(opened("198.51.100.8", 1), 1);
  EXPECT_EQ(opened("", 50), 50);  // The game's own player.
  EXPECT_EQ(server.Connect("198.51.100.7").Login(known).at(0).GetText("ev"), "login");
  // A try every half second for a minute.
  const int steady = opened("198.51.100.7", 120, 0.5);
  EXPECT_GE(steady, 19);
  EXPECT_LE(steady, 21);
}

TEST(Limits, AReaderThatFallsBehindLosesItsSeatAndTheGameGoesOn) {
  TestServer server;
  TestClient& witness = server.Sit("Skarnel", 1);
  TestClient deaf(server.core);
  deaf.Login();
  deaf.Sit("Skarnel", 2);
  server.Await(witness, 801, 5000);
  EXPECT_FALSE(deaf.IsOpen());
  server.Await(witness, 808);
}

}  // namespace
}  // namespace skarnel::server
