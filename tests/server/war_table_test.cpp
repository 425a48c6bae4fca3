#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "cards/card.h"
#include "protocol/war_commands.h"
#include "server/rooms/table.h"
#include "support/soak.h"
#include "support/test_server.h"

namespace skarnel::server {
namespace {

using Commands = protocol::WarCommands;
using protocol::Object;
using protocol::ROOM_BET;
using test::TestClient;

cards::Cards HandOf(const Object& table, const char* key) { return cards::ParseCards(table.GetText(key)).value(); }
int NumberIn(const Object& source, const char* text, const char* key) {
  return protocol::ParseLine(source.GetText(text)).GetInt(key);
}

class WarTableTest : public testing::Test {
 protected:
  Object AwaitState(TestClient& client, int state) {
    for (;;) {
      const Object table = server.Await(client, Commands::ON_TABLE_STATE_CHANGED).GetObject("table");
      if (table.GetInt("state") == state) return table;
    }
  }
  static bool Bet(TestClient& client, protocol::Value chips, const char* prop = "red") {
    return client.Command(Commands::PLACE_BET, {{"betValue", std::move(chips)}, {"betProp", prop}});
  }

  test::TestServer server;
};

TEST_F(WarTableTest, RefusesBadBetsAndChargesNothingForThem) {
  TestClient& ada = server.SignIn({.name = "Ada", .chips = 1000});
  ada.Sit(ROOM_BET, 1);
  EXPECT_FALSE(Bet(ada, 20)) << "before the betting";

  AwaitState(ada, 1);
  for (const int chips : {-20, 0, 19, 1001, std::numeric_limits<int>::max()}) EXPECT_FALSE(Bet(ada, chips)) << chips;
  for (const char* prop : {"green", "pair", ""}) EXPECT_FALSE(Bet(ada, 20, prop)) << prop;
  EXPECT_FALSE(Bet(ada, "20"));
  EXPECT_FALSE(ada.Command(Commands::SHOWDOWN));
  EXPECT_TRUE(Bet(ada, 600));
  EXPECT_FALSE(Bet(ada, 500)) << "more than is left";
  EXPECT_EQ(ada.Chips(), 400);

  for (const int state : {2, 3, 4, 5}) {
    AwaitState(ada, state);
    EXPECT_FALSE(Bet(ada, 20)) << "in state " << state;
  }
}

TEST_F(WarTableTest, LimitsWhatOnePlayerStakesInAMatch) {
  TestClient& ada = server.SignIn({.name = "Ada", .chips = kMaxChips});
  ada.Sit(ROOM_BET, 1);
  EXPECT_TRUE(Bet(ada, AwaitState(ada, 1).GetInt("maxBet")));
  EXPECT_FALSE(Bet(ada, 20, "black"));
}

TEST_F(WarTableTest, OnlyThoseWhoWereThereForTheSideChoiceMayBet) {
  TestClient& first = server.Sit(ROOM_BET, 1);
  server.Run(7);
  TestClient& justInTime = server.Sit(ROOM_BET, 2);
  server.Run(8);
  EXPECT_TRUE(justInTime.Heard(Commands::ON_TABLE_STATE_CHANGED).empty()) << "he gets the whole side choice";

  AwaitState(first, 1);
  TestClient& late = server.Sit(ROOM_BET, 3);
  EXPECT_EQ(late.Last(Commands::ON_PLAYER_JOINED).GetObject("table").GetInt("state"), 1);
  EXPECT_TRUE(Bet(justInTime, 20));
  EXPECT_FALSE(Bet(late, 20));
  AwaitState(late, 0);
  EXPECT_EQ(late.Chips(), 100000);
  AwaitState(late, 1);
  EXPECT_TRUE(Bet(late, 20));
}

TEST_F(WarTableTest, BotsMakeWayForNinePeopleAndATenthGetsAnotherTable) {
  TestClient& first = server.Sit(ROOM_BET, 1);
  const auto tableOf = [](TestClient& client) { return client.Last(Commands::ON_PLAYER_JOINED).GetObject("table"); };
  for (int lid = 2; lid <= 9; ++lid) {
    AwaitState(first, 0);
    EXPECT_EQ(tableOf(server.Sit(ROOM_BET, lid)).GetInt("id"), tableOf(first).GetInt("id"));
  }
  EXPECT_EQ(tableOf(first).GetArray("players").Size(), 9);
  EXPECT_NE(tableOf(server.Sit(ROOM_BET, 10)).GetInt("id"), tableOf(first).GetInt("id"));
}

TEST_F(WarTableTest, ALeaverLosesHisStakeUnlessHeHasSeenTheLastCard) {
  TestClient& early = server.Sit(ROOM_BET, 1);
  TestClient& late = server.Sit(ROOM_BET, 2);
  AwaitState(late, 1);
  for (TestClient* client : {&early, &late}) {
    Bet(*client, 500, "red");
    Bet(*client, 500, "black");
  }
  server.Await(late, Commands::ON_TABLE_CARD_REVEALED);
  early.Leave();
  EXPECT_EQ(late.Last(Commands::ON_PLAYER_LEFT).GetObject("player").GetInt("lid"), 1);
  server.Await(late, Commands::ON_TABLE_CARD_REVEALED);
  late.Leave();
  EXPECT_EQ(early.Chips(), 99000);
  EXPECT_EQ(late.Chips(), 100000);
}

TEST_F(WarTableTest, SendsAwayWhoeverCannotAffordTheSmallestBet) {
  TestClient& poor = server.SignIn({.name = "Poor", .chips = 19});
  poor.Sit(ROOM_BET, 1);
  EXPECT_EQ(poor.Last(kDismissedAction).GetInt("reason"), 402);

  TestClient& reckless = server.SignIn({.name = "Reckless", .chips = 20});
  reckless.onAction = [&](const Object& params) {
    if (params.GetInt("action") == Commands::ON_TABLE_STATE_CHANGED) Bet(reckless, reckless.Chips());
  };
  reckless.Sit(ROOM_BET, 2);
  EXPECT_EQ(server.Await(reckless, kDismissedAction, 1000).GetInt("reason"), 402);
  EXPECT_EQ(reckless.Chips(), 0);
}

// No card travels before its turn, and those that did are the ones that decide the match.
void ExpectFairShowing(TestClient& client, const Object& finalTable) {
  const std::array hands = {HandOf(finalTable, "redCards"), HandOf(finalTable, "blackCards")};
  std::set<std::string> different;
  for (const cards::Cards& hand : hands) {
    for (const cards::Card& card : hand) different.insert(cards::ToText(card));
  }
  ASSERT_EQ(different.size(), 6u);
  for (const Object& params : client.actions) {
    if (params.GetInt("action") == Commands::ON_TABLE_CARD_REVEALED) {
      EXPECT_EQ(cards::ParseCard(params.GetText("card")), hands.at(params.GetInt("team")).back());
      EXPECT_FALSE(params.Has("table"));
    }
    if (params.GetInt("action") != Commands::ON_TABLE_STATE_CHANGED) continue;
    const Object table = params.GetObject("table");
    const int shown = std::array{0, 0, 0, 2, 2, 3}.at(table.GetInt("state"));
    EXPECT_EQ(HandOf(table, "redCards"), cards::Cards(hands[0].begin(), hands[0].begin() + shown));
    EXPECT_EQ(HandOf(table, "blackCards"), cards::Cards(hands[1].begin(), hands[1].begin() + shown));
    EXPECT_EQ(table.GetText("results") != "{}", shown == 3);
  }
}

// SKARNEL_SOAK=50 makes it five thousand matches.
TEST_F(WarTableTest, EveryMatchPaysTwiceTheStakeOnTheBetterHand) {
  server.step = 1;
  int balance = 10'000'000;
  TestClient& ada = server.SignIn({.name = "Ada", .chips = balance});
  ada.Sit(ROOM_BET, 1);
  for (int match = 0; match < test::Soak(100) && !HasFailure(); ++match) {
    const Object opening = AwaitState(ada, 1);
    std::map<int, int> potBefore;
    for (const Object& player : opening.GetArray("players").Objects())
      potBefore[player.GetInt("id")] = player.GetInt("pot");
    ada.Forget();
    const int onRed = 20 + match % 500;
    const int onBlack = match % 3 == 0 ? 100 : 0;
    ASSERT_TRUE(Bet(ada, onRed, "red"));
    ASSERT_TRUE(onBlack == 0 || Bet(ada, onBlack, "black"));

    const Object table = AwaitState(ada, 5);
    ExpectFairShowing(ada, table);
    const auto order = cards::CompareHands(HandOf(table, "redCards"), HandOf(table, "blackCards"));
    ASSERT_TRUE(std::is_neq(order));
    const bool redWon = std::is_gt(order);
    EXPECT_EQ(NumberIn(table, "results", "team"), redWon ? 0 : 1);
    EXPECT_GT(NumberIn(table, "bets", "red"), onRed) << "bots bet on both sides";
    EXPECT_GT(NumberIn(table, "bets", "black"), onBlack);
    for (const Object& player : table.GetArray("players").Objects()) {
      const int red = NumberIn(player, "bets", "red");
      const int black = NumberIn(player, "bets", "black");
      EXPECT_EQ(player.GetInt("prize"), 2 * (redWon ? red : black));
      EXPECT_EQ(player.GetInt("pot"), potBefore.at(player.GetInt("id")) + (redWon ? red - black : black - red));
    }
    balance += redWon ? onRed - onBlack : onBlack - onRed;
    EXPECT_EQ(ada.Chips(), balance);
  }
}

}  // namespace
}  // namespace skarnel::server
