#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "cards/deck.h"
#include "cards/scoring.h"
#include "cards/trick_rules.h"
#include "support/test_server.h"

namespace skarnel::server {
namespace {

using protocol::Object;
using test::TestClient;
using test::TestServer;

int LidOf(const Object& params) { return params.GetObject("player").GetInt("lid"); }

// Follows the game from its messages, as a client does, and checks each against what went before.
class Follower {
 public:
  Follower(TestClient& client, bool plays) : m_client(client), m_plays(plays) {
    client.onAction = [this](const Object& params) { Hear(params); };
  }

  bool MyTurn() const { return m_awaitingCard && m_turn == SeatOf(m_client.lid); }
  bool Play(const cards::Card& card) { return m_client.Command(602, {{"card", cards::ToText(card)}}); }

  cards::Cards hand;
  cards::Cards trick;
  int roundsEnded = 0;

 private:
  int SeatOf(int lid) const { return m_seats.at(lid); }

  void Hear(const Object& params) {
    switch (params.GetInt("action")) {
      case 803: return HearDealer(params);
      case 804: m_bids[SeatOf(LidOf(params))] = params.GetInt("callValue"); return;
      case 805: return HearDeal(params);
      case 806: return HearTurn(params);
      case 807: return HearCard(params);
      case 808: return HearTrick(params);
      case 809: return HearResults(params);
    }
  }

  void HearDealer(const Object& params) {
    const Object table = params.GetObject("table");
    int seat = 0;
    for (const Object& player : table.GetArray("players").Objects()) m_seats[player.GetInt("lid")] = seat++;
    ASSERT_EQ(m_seats.size(), 4);
    EXPECT_EQ(table.GetInt("round"), roundsEnded % 5 + 1);
    const int dealer = table.GetInt("dealer");
    EXPECT_EQ(SeatOf(LidOf(params)), dealer);
    if (table.GetInt("round") == 1) {
      EXPECT_TRUE(cards::IsSpade(cards::ParseCard(params.GetArray("cards").GetText(dealer)).value()));
    } else {
      EXPECT_EQ(dealer, (m_dealer + 3) % 4);
    }
    m_dealer = dealer;
  }

  void HearDeal(const Object& params) {
    hand = cards::ParseCards(params.GetText("cards")).value();
    EXPECT_EQ(hand.size(), 13);
    m_turn = (m_dealer + 3) % 4;
    m_bids = m_tricks = {};
    m_played.clear();
    if (m_plays) m_client.Command(601, {{"callValue", 2}});
  }

  void HearTurn(const Object& params) {
    EXPECT_EQ(SeatOf(LidOf(params)), m_turn);
    EXPECT_EQ(params.GetText("cardType"), trick.empty() ? "false" : trick[0].type);
    m_awaitingCard = true;
    if (!m_plays || !MyTurn()) return;
    EXPECT_TRUE(Play(hand[cards::LegalCards(hand, trick).back()]));
  }

  void HearCard(const Object& params) {
    EXPECT_EQ(SeatOf(LidOf(params)), m_turn);
    const cards::Card card = cards::ParseCard(params.GetText("card")).value();
    if (MyTurn()) {
      EXPECT_THAT(cards::Pick(hand, cards::LegalCards(hand, trick)), testing::Contains(card));
      std::erase(hand, card);
    }
    m_awaitingCard = false;
    m_playedBy[trick.size()] = m_turn;
    trick.push_back(card);
    m_played.push_back(card);
    m_turn = (m_turn + 3) % 4;
  }

  void HearTrick(const Object& params) {
    m_turn = m_playedBy[cards::TrickWinner(trick)];
    EXPECT_EQ(SeatOf(LidOf(params)), m_turn);
    ++m_tricks[m_turn];
    trick.clear();
  }

  void HearResults(const Object& params) {
    EXPECT_TRUE(std::ranges::is_permutation(m_played, cards::OrderedDeck()));
    const protocol::Json rows = protocol::ParseJson(params.GetText("results"));
    ASSERT_EQ(rows.size(), roundsEnded++ % 5 + 1);
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_GE(m_bids[seat], 1);
      EXPECT_FLOAT_EQ(rows.back().at(seat).get<float>(), cards::RoundPoints(m_bids[seat], m_tricks[seat]));
    }
  }

  TestClient& m_client;
  bool m_plays;
  std::map<int, int> m_seats;
  int m_dealer = 0;
  int m_turn = 0;
  bool m_awaitingCard = false;
  std::array<int, 4> m_bids{};
  std::array<int, 4> m_tricks{};
  std::array<int, 4> m_playedBy{};
  cards::Cards m_played;
};

int TableOf(TestClient& client) { return client.Last(800).GetObject("table").GetInt("id"); }

TEST(SkarnelTable, APlayerAnIdlerAndTwoBotsPlayIntoASecondGame) {
  TestServer server;
  TestClient& client = server.Sit("Skarnel", 11);
  Follower player(client, true);
  Follower idler(server.Sit("Skarnel", 22), false);
  ASSERT_TRUE(server.RunUntil([&] { return player.roundsEnded == 6; }, 2000));
  EXPECT_EQ(idler.roundsEnded, 6);
  EXPECT_EQ(client.Heard(802).size(), 2);

  // The only card that a message may show before it is played is one's own.
  for (const Object& params : client.actions) {
    const int action = params.GetInt("action");
    Object rest = params;
    if (action == 803 || action == 805) rest.Remove("cards");
    if (action == 807) rest.Remove("card");
    EXPECT_THAT(rest.Dump(), testing::Not(testing::HasSubstr(".png")));
  }
}

TEST(SkarnelTable, PeopleShareATableUnlessLateFullOrOfOneLocalId) {
  TestServer server;
  TestClient& first = server.SignIn({.name = "Ada", .avatar = 4});
  first.Sit("Skarnel", 1);
  EXPECT_EQ(first.Last(800).GetObject("player").GetInt("avatarIndex"), 5);
  server.Run(3);
  const int twinsTable = TableOf(server.Sit("Skarnel", 1));
  EXPECT_NE(twinsTable, TableOf(first));
  for (const int lid : {2, 3, 4}) EXPECT_EQ(TableOf(server.Sit("Skarnel", lid)), TableOf(first));
  // Everyone keeps his place in the list, so that a client's seats stay put.
  const auto seatOf = [](const Object& joined, int lid) {
    const protocol::Json& players = joined.AsJson().at("table").at("players");
    EXPECT_EQ(players.size(), 4U);
    return std::ranges::find_if(
               players, [&](const protocol::Json& player) { return !player.is_null() && player.at("lid") == lid; }) -
           players.begin();
  };
  for (const Object& joined : first.Heard(800)) EXPECT_EQ(seatOf(joined, 1), seatOf(first.Last(800), 1));
  EXPECT_EQ(TableOf(server.Sit("Skarnel", 5)), twinsTable);
  server.Run(4.2);
  EXPECT_GT(TableOf(server.Sit("Skarnel", 6)), twinsTable);
}

TEST(SkarnelTable, ABotGoesOnForSomeoneWhoLeavesAtAnyMoment) {
  for (int seconds = 5; seconds < 60; seconds += 4) {
    TestServer server({.seed = seconds, .dropSilentClients = false});
    TestClient& client = server.Sit("Skarnel", 1);
    Follower stayer(client, true);
    TestClient& leaver = server.Sit("Skarnel", 2);
    server.Run(seconds);
    leaver.Close();
    EXPECT_EQ(LidOf(client.Last(801)), 2);
    EXPECT_TRUE(client.Last(801).GetObject("player").GetBool("isBot"));
    EXPECT_TRUE(server.RunUntil([&] { return stayer.roundsEnded == 1; }, 130));
  }
}

TEST(SkarnelTable, ACheatIsRefusedAndDisturbsNobody) {
  TestServer server;
  TestClient& witness = server.Sit("Skarnel", 1);
  Follower honest(witness, true);
  TestClient& client = server.Sit("Skarnel", 2);
  Follower cheat(client, false);
  EXPECT_FALSE(client.Command(601, {{"callValue", 3}}));
  EXPECT_FALSE(client.Command(600, {{"lid", 1}}));
  EXPECT_FALSE(client.Command(804));

  server.Await(client, 805);
  EXPECT_FALSE(cheat.Play(cheat.hand[0]));
  for (const int bid : {0, 9, 99, -1}) EXPECT_FALSE(client.Command(601, {{"callValue", bid}}));
  EXPECT_TRUE(client.Command(601, {{"callValue", 8}}));
  EXPECT_FALSE(client.Command(601, {{"callValue", 1}}));

  int illegalCards = 0;
  while (!cheat.hand.empty()) {
    server.Await(client, 806);
    const cards::Positions legal = cheat.MyTurn() ? cards::LegalCards(cheat.hand, cheat.trick) : cards::Positions{};
    for (std::size_t i = 0; i < cheat.hand.size(); ++i) {
      if (std::ranges::count(legal, i) > 0) continue;
      EXPECT_FALSE(cheat.Play(cheat.hand[i]));
      illegalCards += cheat.MyTurn();
    }
    if (!honest.hand.empty()) {
      EXPECT_FALSE(cheat.Play(honest.hand[0]));
    }
    EXPECT_FALSE(client.Command(602, {{"card", "nonsense"}}));
    if (cheat.MyTurn()) server.Await(client, 807);
  }
  EXPECT_GT(illegalCards, 0);
  EXPECT_TRUE(server.RunUntil([&] { return honest.roundsEnded == 1; }));
  for (const Object& event : witness.events) EXPECT_NE(event.GetText("ev"), "error");
}

TEST(Chat, ReachesOnlyItsTableAndCarriesTheTrueLocalId) {
  TestServer server;
  TestClient& sender = server.Sit("Skarnel", 1);
  TestClient& friendly = server.Sit("Skarnel", 2);
  TestClient& other = server.Sit("Skarnel", 3);
  TestClient& elsewhere = server.Sit("Skarnel", 1);
  const auto say = [&](const std::string& text, int to) {
    return sender.Send({{"op", "message"}, {"text", text}, {"to", to}, {"data", Object{{"uid", 3}}}})
        .at(0)
        .GetText("ev");
  };
  EXPECT_EQ(say("all", 0), "message");
  EXPECT_EQ(say("you", friendly.userId), "message");
  EXPECT_EQ(say("far", elsewhere.userId), "error");
  EXPECT_EQ(say(std::string(300, 'a'), 0), "error");

  const auto read = [&](TestClient& client) {
    client.Pump();
    std::string texts;
    for (const Object& event : client.events) {
      if (event.GetText("ev") != "message") continue;
      EXPECT_EQ(event.GetObject("data").GetInt("uid"), 1);
      EXPECT_EQ(event.GetInt("sender"), sender.userId);
      texts += event.GetText("text") + (event.GetBool("private") ? "(private)" : " ");
    }
    return texts;
  };
  EXPECT_EQ(read(friendly), "all you(private)");
  EXPECT_EQ(read(other), "all ");
  EXPECT_EQ(read(elsewhere), "");
}

}  // namespace
}  // namespace skarnel::server
