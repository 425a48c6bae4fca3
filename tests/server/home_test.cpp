#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/chip_packs.h"
#include "support/test_server.h"

namespace skarnel::server {
namespace {

using protocol::Object;
using test::TestClient;
using test::TestServer;
using testing::ElementsAre;

constexpr protocol::ChipPack kPack = protocol::kChipPacks[0];

// "login", "1801" and so on.
std::vector<std::string> Kinds(const std::vector<Object>& events) {
  std::vector<std::string> kinds;
  for (const Object& event : events) {
    const std::optional<int> action = event.GetObject("params").FindInt("action");
    kinds.push_back(action ? std::to_string(*action) : event.GetText("ev"));
  }
  return kinds;
}

TEST(Login, OpensAGuestAccountAndFindsItAgainByToken) {
  TestServer server;
  TestClient& first = server.Connect();
  EXPECT_THAT(Kinds(first.Login("unknown")), ElementsAre("login", "1801"));
  const Object fresh = first.Last(1801).GetObject("profile");
  EXPECT_EQ(fresh.AsJson().size(), 15);
  EXPECT_THAT(fresh.GetText("name"), testing::StartsWith("Guest"));
  EXPECT_THAT(fresh.GetText("token"), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(fresh.GetInt("pot"), 100000);
  EXPECT_EQ(fresh.GetInt("gold"), 10);
  EXPECT_TRUE(first.Command(1600, {{"avatarIndex", -1}, {"name", "अर्जुन 🐯"}}));

  TestClient& second = server.Connect();
  EXPECT_THAT(Kinds(second.Login(fresh.GetText("token"))), ElementsAre("login", "1801", "1803"));
  EXPECT_EQ(second.userId, first.userId);
  EXPECT_EQ(second.Profile().GetText("name"), "अर्जुन 🐯");
  EXPECT_EQ(second.Profile().GetInt("avatarIndex"), -1);

  EXPECT_FALSE(first.Command(1600, {{"name", "Replaced"}}));
  EXPECT_THAT(Kinds(first.events), testing::Contains("logout"));
}

TEST(Login, NeedsTheApplicationKeyWhenTheServerHasOne) {
  TestServer server({.appKey = "secret"});
  TestClient& client = server.Connect();
  const auto login = [&](const char* key) {
    return Kinds(client.Send({{"op", "login"}, {"params", Object{{"appId", key}}}}));
  };
  EXPECT_THAT(login(""), ElementsAre("loginError"));
  EXPECT_THAT(login("secreT"), ElementsAre("loginError"));
  EXPECT_THAT(login("secret"), ElementsAre("login", "1801"));
}

TEST(Login, OnlyPingWorksBeforeIt) {
  TestServer server;
  TestClient& client = server.Connect();
  EXPECT_THAT(Kinds(client.Send({{"op", "ping"}})), ElementsAre("pong"));
  EXPECT_FALSE(client.Sit("Skarnel", 1));
  EXPECT_FALSE(client.Command(1600, {{"pot", 1000}}));
  EXPECT_THAT(Kinds(client.events), ElementsAre("pong", "error", "error", "error"));
}

TEST(Rooms, JoiningAndLeaving) {
  TestServer server;
  TestClient& client = server.SignIn();
  EXPECT_THAT(Kinds(client.Send({{"op", "subscribe"}, {"group", "games"}})), ElementsAre());
  EXPECT_THAT(Kinds(client.Leave()), ElementsAre());
  EXPECT_THAT(Kinds(client.Send({{"op", "join"}, {"room", "skarnel"}})), ElementsAre("roomJoinError"));
  EXPECT_TRUE(client.Sit("Skarnel", 1));
  EXPECT_THAT(Kinds(client.Send({{"op", "join"}, {"room", "Skarnel"}})), ElementsAre("roomJoined"));
  EXPECT_THAT(Kinds(client.Leave()), ElementsAre("userLeft", "1803"));
}

TEST(Profile, APurchaseIsAnsweredOnce) {
  TestServer server;
  TestClient& client = server.SignIn();
  EXPECT_TRUE(client.Command(1600, {{"pot", kPack.chips}}));
  EXPECT_TRUE(client.Command(1600, {{"gold", -kPack.price}}));
  server.Run(10);
  ASSERT_EQ(client.Heard(1803).size(), 1);
  EXPECT_EQ(client.Last(1803).GetObject("profile").GetInt("pot"), 100000 + kPack.chips);
  EXPECT_EQ(client.Last(1803).GetObject("profile").GetInt("gold"), 0);
}

TEST(Profile, ForgedUpdatesChangeNothingAndAreCorrected) {
  const protocol::ChipPack dear = protocol::kChipPacks[1];
  const std::vector<std::vector<Object>> forgeries = {
      {{{"pot", 999}}},
      {{{"pot", -1000}}},
      {{{"pot", "1000"}}},
      {{{"pot", 4294968296}}},
      {{{"gold", 5}}},
      {{{"gold", -kPack.price}}},
      {{{"pot", kPack.chips}}},
      {{{"pot", kPack.chips}}, {{"gold", kPack.price}}},
      {{{"pot", kPack.chips}}, {{"gold", -1}}, {{"gold", -kPack.price}}},
      {{{"pot", dear.chips}}, {{"gold", -kPack.price}}},
      {{{"pot", dear.chips}}, {{"gold", -dear.price}}},
      {{{"pot", 1000}, {"name", ""}}},
      {{{"name", "seventeen letters"}}},
      {{{"name", "two\nlines"}}},
      {{{"name", "next\u0085line"}}},
      {{{"name", "Fine"}, {"avatarIndex", 99}}},
  };
  TestServer server;
  TestClient& client = server.SignIn();
  const Object before = client.Profile();
  for (const std::vector<Object>& updates : forgeries) {
    client.Forget();
    for (const Object& update : updates) client.Command(1600, update);
    server.Run(6);
    EXPECT_EQ(client.Last(1803).GetObject("profile"), before) << updates.back().Dump();
  }
}

TEST(Profile, TheBonusComesOnceAMinuteEvenAcrossLogins) {
  TestServer server;
  TestClient& client = server.SignIn();
  EXPECT_TRUE(client.Command(1600, {{"pot", 1000}}));
  server.Run(58);
  TestClient& again = server.Connect();
  again.Login(client.Profile().GetText("token"));
  EXPECT_FALSE(again.Command(1600, {{"pot", 1000}}));
  server.Run(1.1);
  EXPECT_TRUE(again.Command(1600, {{"pot", 1000}}));
  EXPECT_EQ(again.Chips(), 102000);
}

TEST(Profile, APurchaseThatWouldOverflowTakesNoDiamonds) {
  TestServer server;
  TestClient& client = server.SignIn({.chips = kMaxChips - kPack.chips + 1});
  client.Command(1600, {{"pot", kPack.chips}});
  EXPECT_FALSE(client.Command(1600, {{"gold", -kPack.price}}));
  EXPECT_EQ(client.Profile().GetInt("gold"), 10);
}

}  // namespace
}  // namespace skarnel::server
