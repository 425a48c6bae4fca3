#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cards/clash_rules.h"
#include "protocol/lines.h"
#include "protocol/wire.h"
#include "support/test_server.h"

namespace skarnel::server {
namespace {

using protocol::Object;
using protocol::ROOM_CLASH;
using test::TestClient;
using test::TestServer;

int LidOf(const Object& params) { return params.GetObject("player").GetInt("lid"); }

cards::Cards OfferIn(const Object& params) {
  return cards::ParseCards(params.GetObject("player").GetText("cards")).value();
}

bool Place(TestClient& client, int slot, const cards::Card& card) {
  return client.Command(601, {{"index", slot}, {"card", cards::ToText(card)}});
}

// Always the first card, into the slots in order.
void PlayBlindly(TestClient& client) {
  client.onAction = [&client, slot = 0](const Object& params) mutable {
    if (params.GetInt("action") == 802) slot = 0;
    if (params.GetInt("action") != 803) return;
    EXPECT_TRUE(Place(client, slot++, OfferIn(params).front()));
  };
}

// Scores the one match that the client has heard from the cards alone, and checks the results against that.
int CheckedPrize(TestClient& client) {
  const cards::Cards centre = cards::ParseCards(client.Last(802).GetObject("table").GetText("cards")).value();
  const Object results = protocol::ParseLine(client.Last(805).GetText("results"));
  std::array<cards::ClashRound, 3> rounds;
  for (int round = 0; round < 3; ++round) {
    cards::Cards mine{centre.at(round)}, theirs = mine;
    int opponent = 0;
    for (const Object& placed : client.Heard(804)) {
      if (placed.GetInt("index") % 3 != round) continue;
      (LidOf(placed) == client.lid ? mine : theirs).push_back(cards::ParseCard(placed.GetText("card")).value());
      if (LidOf(placed) != client.lid) opponent = LidOf(placed);
    }
    rounds[round] = cards::JudgeClashRound(mine, theirs);
    const Object told = results.GetObject(std::to_string(round));
    const std::map<cards::ClashOutcome, int> winners{{cards::ClashOutcome::kWon, client.lid},
                                                     {cards::ClashOutcome::kLost, opponent},
                                                     {cards::ClashOutcome::kTied, -1}};
    EXPECT_EQ(told.GetInt("winner"), winners.at(rounds[round].outcome));
    const auto value = [&](int lid) {
      return told.GetObject("details").GetObject(std::to_string(lid)).GetInt("value");
    };
    EXPECT_EQ((cards::ClashPoints{value(client.lid), value(opponent)}), rounds[round].points);
  }
  return cards::ScoreClash(rounds, 500).prize;
}

TEST(ClashTable, TwoWhoSearchTogetherMeetAndPayEachOther) {
  TestServer server;
  TestClient& ada = server.Sit(ROOM_CLASH, 1);
  server.Run(3);
  TestClient& bob = server.Sit(ROOM_CLASH, 2);
  PlayBlindly(ada);  // Bob lets every turn lapse.
  TestClient& third = server.Sit(ROOM_CLASH, 3);
  EXPECT_EQ(LidOf(ada.Last(800)), 2);
  EXPECT_EQ(LidOf(bob.Heard(800).at(0)), 2);
  EXPECT_EQ(LidOf(bob.Last(800)), 1);
  EXPECT_LT(server.Await(third, 800, 6).GetObject("player").GetInt("id"), 0);
  third.Leave();

  server.Await(ada, 805);
  std::set<std::string> dealt;
  for (TestClient* client : {&ada, &bob}) {
    for (const Object& turn : client->Heard(803)) {
      EXPECT_EQ(LidOf(turn), client->lid);
      for (const cards::Card& card : OfferIn(turn)) dealt.insert(cards::ToText(card));
    }
  }
  EXPECT_EQ(dealt.size(), 48);
  const int prize = CheckedPrize(ada);
  ASSERT_NE(prize, 0);
  EXPECT_EQ(ada.Chips(), 100000 + prize);
  EXPECT_EQ(bob.Chips(), 100000 - prize);
}

TEST(ClashTable, RefusesMovesThatAreNotAllowed) {
  TestServer server;
  TestClient& ada = server.Sit(ROOM_CLASH, 1);
  EXPECT_FALSE(Place(ada, 0, cards::MakeCard("S", 2)));
  TestClient& bob = server.Sit(ROOM_CLASH, 2);
  const cards::Cards first = OfferIn(server.Await(ada, 803));

  EXPECT_FALSE(Place(ada, 0, OfferIn(bob.Last(803))[0]));
  EXPECT_FALSE(Place(ada, -1, first[0]));
  EXPECT_FALSE(Place(ada, 6, first[0]));
  EXPECT_FALSE(ada.Command(601, {{"index", 0}, {"card", "{}"}}));
  EXPECT_TRUE(bob.Heard(804).empty());
  EXPECT_TRUE(Place(ada, 4, first[0]));
  EXPECT_FALSE(Place(ada, 0, first[1]));

  const cards::Cards second = OfferIn(server.Await(ada, 803));
  EXPECT_FALSE(Place(ada, 0, first[1]));
  EXPECT_FALSE(Place(ada, 4, second[0]));
  EXPECT_TRUE(Place(ada, 0, second[0]));
}

TEST(ClashTable, ALeaverSendsTheOtherBackToTheSearchButNeverDuringTheScoring) {
  for (const int leavesAfter : {800, 803, 805}) {
    SCOPED_TRACE(leavesAfter);
    TestServer server;
    TestClient& ada = server.Sit(ROOM_CLASH, 1);
    TestClient& bob = server.Sit(ROOM_CLASH, 2);
    if (leavesAfter != 800) server.Await(ada, leavesAfter);
    const int chips = leavesAfter == 805 ? ada.Chips() : 100000;
    ada.Forget();
    bob.Close();
    EXPECT_EQ(LidOf(ada.Last(801)), 2);
    if (leavesAfter == 805) {
      server.Sit(ROOM_CLASH, 3);
      server.Run(27);
      EXPECT_EQ(ada.actions.size(), 1);
      EXPECT_EQ(server.Await(ada, 800, 2).GetObject("player").GetInt("pot"), chips);
    }
    EXPECT_FALSE(ada.Last(805).Has("results"));
    server.Await(ada, 802, 8);
    EXPECT_EQ(ada.Chips(), chips);
  }
}

// The worst match costs 36 points of 500, so whoever is seated can pay in full what the clients show.
TEST(ClashTable, OnlyWhoCanCoverTheWorstMatchIsSeated) {
  for (const auto& [chips, isSeated] : {std::pair(17999, false), std::pair(18000, true)}) {
    SCOPED_TRACE(chips);
    TestServer server;
    TestClient& ada = server.SignIn({.name = "Ada", .chips = chips});
    ada.Sit(ROOM_CLASH, 1);
    EXPECT_EQ(ada.Heard(800).size(), isSeated ? 1 : 0);
    const std::vector<Object> dismissals = ada.Heard(799);
    EXPECT_EQ(dismissals.size(), isSeated ? 0 : 1);
    for (const Object& dismissal : dismissals) EXPECT_EQ(dismissal.GetInt("reason"), 402);
  }
}

TEST(ClashTable, TheBotBeatsBlindPlayAndIsPaidInFullUntilThePlayerCannotCoverAMatch) {
  TestServer server;
  server.step = 0.5;
  TestClient& ada = server.SignIn({.name = "Ada", .chips = 30250});
  ada.Sit(ROOM_CLASH, 1);
  PlayBlindly(ada);
  int chips = 30250;
  for (int match = 0; chips >= 18000; ++match) {
    ASSERT_LT(match, 15);
    ada.Forget();
    server.Await(ada, 805);
    chips += CheckedPrize(ada);
    ASSERT_EQ(ada.Chips(), chips);
  }
  EXPECT_EQ(server.Await(ada, 799).GetInt("reason"), 402);
  ada.Forget();
  ada.Sit(ROOM_CLASH, 1);
  EXPECT_EQ(ada.Last(799).GetInt("reason"), 402);
}

}  // namespace
}  // namespace skarnel::server
