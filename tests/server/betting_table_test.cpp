/*
 * Plays the betting game through a test server whose clients send commands and collect the table's
 * messages. An auditor rebuilds each balance and the pot from one client's messages over many
 * hands and compares them with what the server says. Another test throws random commands at a
 * table. The four-player fixture brings a hand to its first turn with people only, so that single
 * rules can be tried in a known order of play. The last test asks the hand itself, without a
 * server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "protocol/table_game_commands.h"
#include "protocol/wire.h"
#include "server/chance.h"
#include "server/rooms/betting/betting_hand.h"
#include "support/soak.h"
#include "support/test_server.h"

namespace skarnel::server {
namespace {

using protocol::Object;
using test::TestClient;
using test::TestServer;
using Wire = protocol::TableGameCommands;

// Empty seats are null in the message and get no entry, so asking the map for one with at()
// throws.
std::map<int, Object> PlayersBySeat(const Object& params) {
  std::map<int, Object> players;
  const protocol::Json& seats = params.AsJson().at("table").at("players");
  for (int seat = 0; seat < Wire::kSeatCount; ++seat) {
    if (!seats.at(seat).is_null()) players[seat] = Object::FromJson(seats[seat]);
  }
  return players;
}

int TableInt(const Object& params, const char* key) { return params.GetObject("table").GetInt(key); }
int LidOf(const Object& params) { return params.GetObject("player").GetInt("lid"); }
int TurnLid(const Object& params) { return PlayersBySeat(params).at(TableInt(params, "playerTurn")).GetInt("lid"); }
cards::Cards CardsOf(const Object& player) { return cards::ParseCards(player.GetText("cards")).value(); }

// Keeps the books of a table from what one client hears, and checks every message against them.
class Auditor {
 public:
  explicit Auditor(int lid) : m_lid(lid) {}

  // The books are moved first and compared afterwards, because each message already carries the
  // balances after its action.
  void Hear(const Object& params) {
    const int action = params.GetInt("action");
    if (action == 0 || action == Wire::ON_DISMISSED) return;
    const std::map<int, Object> players = PlayersBySeat(params);
    Book(action, params, players);
    for (const auto& [seat, player] : players) {
      // Someone heard of for the first time enters the books with the balance told; from then on
      // the books must predict it. Book looks players up with at(), so a player has to appear in
      // some message before the first charge.
      const int chips = m_chips.try_emplace(player.GetInt("id"), player.GetInt("pot")).first->second;
      ASSERT_EQ(player.GetInt("pot"), chips) << params.Dump();
    }
    if (action == Wire::ON_END_GAME) return CheckEnd(params, players);

    // Only the listener's own look at the cards may hold card values. That part is cut from a
    // copy, and the text of the rest is searched for any other.
    Object rest = params;
    if (action == Wire::ON_SEE_CARDS && LidOf(params) == m_lid) rest.Remove("player");
    ASSERT_EQ(rest.Dump().find("value"), std::string::npos) << "a card is given away: " << params.Dump();
  }

  int Chips(int id) const { return m_chips.at(id); }

  int hands = 0;
  // What the bots have been seen to do.
  std::set<std::string> repertoire;

 private:
  void Book(int action, const Object& params, const std::map<int, Object>& players) {
    const Object actor = params.GetObject("player");
    const bool byBot = actor.GetInt("id") < 0;
    if (action == Wire::ON_GAME_STARTED) {
      // Everyone at the table pays 150 at the start, so four players open with a pot of 600.
      for (const auto& [seat, player] : players) m_chips.at(player.GetInt("id")) -= 150;
      m_pot = 150 * static_cast<int>(players.size());
    } else if (action == Wire::ON_PLAY_TURN) {
      // What the turn owes is kept to judge the turn's end. With 300 owed, the player may pay 0,
      // 300 or 600, and never more than 19200.
      m_owed = TableInt(params, "bet");
      EXPECT_LT(m_pot, 50000);
    } else if (action == Wire::ON_END_TURN) {
      const int paid = TableInt(params, "bet");
      EXPECT_THAT(paid, testing::AllOf(testing::AnyOf(0, m_owed, 2 * m_owed), testing::Le(19200)));
      m_chips.at(actor.GetInt("id")) -= paid;
      m_pot += paid;
      if (byBot)
        repertoire.insert(paid == 0 ? "pack" : paid > m_owed ? "raise" : actor.GetBool("hasSeen") ? "seen" : "blind");
    } else if (action == Wire::ON_TIP) {
      // A tip leaves the player's chips without entering the pot.
      m_chips.at(actor.GetInt("id")) -= 200;
      if (byBot) repertoire.insert("tip");
    } else if (action == Wire::ON_EMOJI) {
      repertoire.insert("emoji");
    } else if (action == Wire::ON_SIDE_SHOW_RESPONSE) {
      // A response that lists no players shows that the side show did not take place.
      repertoire.insert(params.AsJson().at("players").empty() ? "refuse" : "accept");
    }
  }

  void CheckEnd(const Object& params, const std::map<int, Object>& players) {
    ++hands;
    ASSERT_EQ(TableInt(params, "pot"), m_pot);
    std::vector<Object> winners, left;
    for (const auto& [seat, player] : players) {
      if (player.GetBool("isWinner")) winners.push_back(player);
      if (!player.GetBool("isSpectator") && !player.GetBool("hasPacked")) left.push_back(player);
    }
    ASSERT_EQ(winners.size(), 1u);
    ASSERT_THAT(left, testing::Contains(winners[0]));
    // The balances in the end message were compared before this line, so they do not include the
    // win yet. The pot is added here for the messages that follow.
    m_chips.at(winners[0].GetInt("id")) += m_pot;

    if (left.size() > 1) repertoire.insert(m_pot >= 50000 ? "pot limit" : "show");
    // With one player left, everybody else packed and no cards are shown. With more, the hand
    // ended in a show, either asked for or forced by a pot of 50000.
    for (const auto& [seat, player] : players) {
      const bool shows = left.size() > 1 && std::ranges::count(left, player) > 0;
      ASSERT_EQ(CardsOf(player).size(), shows ? 3u : 0u);
      if (shows) {
        // Equal hands pass, since a tie has only one winner.
        EXPECT_TRUE(std::is_gteq(cards::CompareHands(CardsOf(winners[0]), CardsOf(player))));
      }
    }
  }

  int m_lid;
  std::map<int, int> m_chips;
  int m_pot = 0;
  int m_owed = 0;
};

TEST(BettingTableTest, OverManyHandsChipsAreConservedTheBestHandWinsAndNoCardLeaks) {
  TestServer server;
  server.step = 2;
  TestClient& client = server.SignIn({.name = "Ada", .chips = 100'000'000});
  Auditor auditor(7);
  client.onAction = [&](const Object& params) {
    auditor.Hear(params);
    if (params.GetInt("action") != Wire::ON_PLAY_TURN || TurnLid(params) != 7) return;
    // Now and then it raises to the end; mostly it leaves the hand to the bots.
    const int owed = TableInt(params, "bet");
    // In hands 0, 10, 20 and so on it doubles what it owes, 300 to 600 for example, until doubling
    // would pass 19200, and then pays just what is owed. A refused bet falls through to packing,
    // so the turn does not hang.
    if (auditor.hands % 10 != 0 || !client.Command(Wire::BET, {{"bet", owed > 9600 ? owed : 2 * owed}})) {
      client.Command(Wire::PACK);
    }
  };
  ASSERT_TRUE(client.Sit(protocol::ROOM_ORX, 7));

  // A failed ASSERT only leaves the auditor's own function, so the loop has to look for failures
  // itself. Forget drops the messages of the finished hand.
  for (const int hands = test::Soak(100); auditor.hands < hands && !HasFailure(); client.Forget()) {
    server.Await(client, Wire::ON_END_GAME, 600);
  }
  // The pot has been paid out by the time the next hand starts, so only then can the client's
  // chips be compared with the books.
  server.Await(client, Wire::ON_GAME_STARTED);
  EXPECT_EQ(client.Chips(), auditor.Chips(client.userId));
  EXPECT_THAT(auditor.repertoire, testing::UnorderedElementsAre("blind", "seen", "raise", "pack", "show", "accept",
                                                                "refuse", "pot limit", "tip", "emoji"));
}

TEST(BettingTableTest, PeopleWhoComeGoAndTapAtRandomNeverBreakOrStallATable) {
  TestServer server;
  server.step = 0.4;
  Chance chance(3);
  std::vector<TestClient*> people;
  for (int lid = 0; lid < 5; ++lid) people.push_back(&server.Sit(protocol::ROOM_ORX, lid));

  for (int step = test::Soak(1500); step > 0; --step) {
    for (TestClient* person : people) {
      person->Forget();
      // Sitting down is tried whether or not the person still has a seat, and the results of all
      // these commands are ignored: illegal moves are part of the test.
      if (chance.OneIn(60)) person->Sit(protocol::ROOM_ORX, person->lid);
      const int command = chance.AnyOf(std::vector{Wire::SEE, Wire::SHOW, Wire::SIDE_SHOW, Wire::ANSWER_SIDE_SHOW});
      if (chance.OneIn(2)) person->Command(chance.OneIn(8) ? Wire::PACK : command, {{"accept", chance.Index(2)}});
    }
    server.Run(server.step);
  }
  // Each person must still hear of a turn within 30 seconds, which a stalled table would not give.
  for (TestClient* person : people) server.Await(*person, Wire::ON_PLAY_TURN, 30);
}

// Four people, so no bots, at the first turn of a hand. `order` is the order of play.
class FourPeopleTest : public testing::Test {
 protected:
  FourPeopleTest() {
    std::map<int, TestClient*> byLid;
    for (int lid = 1; lid <= 4; ++lid) {
      // A bot makes room for the next person when a hand starts.
      byLid[lid] = &server.Sit(protocol::ROOM_ORX, lid);
      if (lid == 1) continue;
      server.Await(*byLid[lid], Wire::ON_GAME_STARTED, 600);
    }
    const Object first = server.Await(*byLid[1], Wire::ON_PLAY_TURN);
    const std::map<int, Object> players = PlayersBySeat(first);
    // Play runs towards lower seat numbers. With five seats and the turn at seat 1, the order
    // would be 1, 0, 4, 3, 2; adding the seat count keeps the remainder from going negative, and
    // empty seats are skipped.
    for (int steps = 0; steps < Wire::kSeatCount; ++steps) {
      const auto found = players.find((TableInt(first, "playerTurn") + Wire::kSeatCount - steps) % Wire::kSeatCount);
      if (found != players.end()) order.push_back(byLid.at(found->second.GetInt("lid")));
    }
    for (TestClient* client : order) client->Forget();
  }

  TestClient& P(int place) { return *order.at(place); }
  // It listens through the first player, so a test in which that player leaves has to wait on
  // another client.
  Object Await(int action, double seconds = 120) { return server.Await(P(0), action, seconds); }
  // Both give the next turn.
  Object Bet(int place, int chips) {
    EXPECT_TRUE(P(place).Command(Wire::BET, {{"bet", chips}})) << place << " bets " << chips;
    return Await(Wire::ON_PLAY_TURN);
  }
  Object Pack(int place) {
    EXPECT_TRUE(P(place).Command(Wire::PACK));
    return Await(Wire::ON_PLAY_TURN);
  }
  cards::Cards See(int place) {
    // Whether the command was accepted is not checked, so a test can call this again for cards
    // already seen and read them from the last message. That works only until the client forgets
    // its messages.
    P(place).Command(Wire::SEE);
    return CardsOf(P(place).Last(Wire::ON_SEE_CARDS).GetObject("player"));
  }
  // The second player asks the first.
  Object AskSideShow() {
    // Both must look first. The first player then owes 300 as a seen player, and so does the
    // second, who pays it with the request.
    See(0);
    See(1);
    Bet(0, 300);
    EXPECT_TRUE(P(1).Command(Wire::SIDE_SHOW));
    return Await(Wire::ON_SIDE_SHOW_REQUEST);
  }

  TestServer server;
  std::vector<TestClient*> order;
};

TEST_F(FourPeopleTest, IllegalMovesAreRefusedAndChangeNothing) {
  struct Case {
    int place;
    int command;
    Object data;
  };
  // The first three come from a player whose turn it is not. The first player owes 150 and may bet
  // that or 300, so no bet, zero, a negative one, 151, 600 and text are all refused.
  const std::vector<Case> cases = {
      {1, Wire::BET, {{"bet", 150}}},
      {1, Wire::PACK, {}},
      {1, Wire::SIDE_SHOW, {}},
      {0, Wire::BET, {}},
      {0, Wire::BET, {{"bet", 0}}},
      {0, Wire::BET, {{"bet", -150}}},
      {0, Wire::BET, {{"bet", 151}}},
      {0, Wire::BET, {{"bet", 600}}},
      {0, Wire::BET, {{"bet", "150"}}},
      {0, Wire::SHOW, {}},
      {0, Wire::SIDE_SHOW, {}},
      {0, Wire::ANSWER_SIDE_SHOW, {{"accept", 1}}},
      {0, Wire::EMOJI, {{"index", -1}}},
      {0, Wire::GIFT, {{"index", 1}, {"to", 99}}},
      {0, 699, {}},
  };
  for (const auto& [place, command, data] : cases) {
    EXPECT_FALSE(P(place).Command(command, data)) << command << data.Dump();
  }
  P(2).Pump();
  EXPECT_THAT(P(2).actions, testing::IsEmpty());
  // Four stakes of 150 and this bet make 750, so none of the refused bets reached the pot.
  EXPECT_EQ(TableInt(Bet(0, 150), "pot"), 750);
}

TEST_F(FourPeopleTest, ASeenPlayerOwesDoubleAndTheFifthBetIsNeverBlind) {
  // A blind bet of 300 raises the blind stake to 300. The next player owes 600 once the cards are
  // seen, and after those 600 the next blind player owes 300 again.
  EXPECT_EQ(TableInt(Bet(0, 300), "bet"), 300);
  See(1);
  EXPECT_EQ(TableInt(P(1).Last(Wire::ON_PLAY_TURN), "bet"), 600);
  EXPECT_THAT(P(0).Heard(Wire::ON_SEE_CARDS), testing::IsEmpty());
  EXPECT_FALSE(P(1).Command(Wire::BET, {{"bet", 300}}));
  EXPECT_EQ(TableInt(Bet(1, 600), "bet"), 300);
  Pack(2);
  Pack(3);
  // With the bet at the start, these three make four blind bets. On the fifth turn the first
  // player is shown the cards without asking and owes 600.
  for (int blindBets = 1; blindBets < 4; ++blindBets) {
    Bet(0, 300);
    Bet(1, 600);
  }
  EXPECT_EQ(P(0).Heard(Wire::ON_SEE_CARDS).size(), 1u);
  EXPECT_EQ(TableInt(P(0).Last(Wire::ON_PLAY_TURN), "bet"), 600);
}

TEST_F(FourPeopleTest, ALapsedTurnPacks) {
  // Nothing may happen in the first ten seconds, and the pack must come within the one after, so
  // the turn lapses between the two.
  server.Run(10);
  EXPECT_THAT(P(1).Heard(Wire::ON_STATE_UPDATE), testing::IsEmpty());
  const Object update = Await(Wire::ON_STATE_UPDATE, 1);
  EXPECT_EQ(LidOf(update), P(0).lid);
  EXPECT_TRUE(update.GetObject("player").GetBool("hasPacked"));
}

TEST_F(FourPeopleTest, AnAcceptedSideShowPacksTheWorseHand) {
  EXPECT_EQ(TurnLid(AskSideShow()), P(0).lid);
  // The one who asked cannot answer, and the one who was asked can do so only once.
  EXPECT_FALSE(P(1).Command(Wire::ANSWER_SIDE_SHOW, {{"accept", 1}}));
  EXPECT_TRUE(P(0).Command(Wire::ANSWER_SIDE_SHOW, {{"accept", 1}}));
  EXPECT_FALSE(P(0).Command(Wire::ANSWER_SIDE_SHOW, {{"accept", 0}}));

  // The asker has to be strictly better to win, so on equal hands it is the asker who packs.
  const int loser = std::is_gt(cards::CompareHands(See(1), See(0))) ? 0 : 1;
  EXPECT_EQ(LidOf(Await(Wire::ON_STATE_UPDATE)), P(loser).lid);
  EXPECT_EQ(TurnLid(Await(Wire::ON_PLAY_TURN)), P(2).lid);
}

TEST_F(FourPeopleTest, ALapsedSideShowPacksNobody) {
  AskSideShow();
  // Messages from before the request are dropped, so the last check covers only what follows it.
  P(0).Forget();
  EXPECT_TRUE(Await(Wire::ON_SIDE_SHOW_RESPONSE, 11).AsJson().at("players").empty());
  EXPECT_EQ(TurnLid(Await(Wire::ON_PLAY_TURN)), P(2).lid);
  EXPECT_THAT(P(0).Heard(Wire::ON_STATE_UPDATE), testing::IsEmpty());
}

TEST_F(FourPeopleTest, ASideShowBetweenTheLastTwoIsAShow) {
  Bet(0, 150);
  Pack(1);
  Pack(2);
  const int winner = std::is_gt(cards::CompareHands(See(3), See(0))) ? 3 : 0;
  ASSERT_TRUE(P(3).Command(Wire::SIDE_SHOW));
  // This is read after the request has been paid for. What the winner still gains is the whole
  // pot: four stakes, the blind 150 and the 300 for the side show.
  const int before = P(winner).Chips();
  Await(Wire::ON_END_GAME, 1);
  EXPECT_EQ(P(winner).Chips(), before + 600 + 150 + 300);
}

TEST_F(FourPeopleTest, LeaversForfeitToTheLastPlayerAndANewcomerOnlyWatches) {
  AskSideShow();
  TestClient& newcomer = server.Sit(protocol::ROOM_ORX, 5);
  EXPECT_TRUE(P(3).Last(Wire::ON_PLAYER_JOINED).GetObject("player").GetBool("isSpectator"));
  EXPECT_FALSE(newcomer.Command(Wire::SEE));
  const int leaverChips = P(0).Chips();
  const int lastChips = P(3).Chips();

  // The first player leaves with the request unanswered. The asker's turn is already spent, so
  // play goes on to the third player and, when that connection closes, to the fourth.
  P(0).Leave();
  EXPECT_EQ(TurnLid(server.Await(P(3), Wire::ON_PLAY_TURN, 2)), P(2).lid);
  P(2).Close();
  EXPECT_EQ(TurnLid(server.Await(P(3), Wire::ON_PLAY_TURN, 2)), P(3).lid);
  P(1).Leave();

  EXPECT_EQ(P(0).Chips(), leaverChips);
  // The pot holds 600 in stakes, the first player's 300 and the asker's 300.
  EXPECT_EQ(P(3).Chips(), lastChips + 600 + 300 + 300);
}

TEST_F(FourPeopleTest, TheLastPlayerKeepsThePotHoweverSoonHeLeaves) {
  Pack(0);
  Pack(1);
  const int before = P(3).Chips();
  P(2).Command(Wire::PACK);
  // The pack leaves one player in the hand, who goes before the hand's end has been played out.
  // The pot must be paid by then, and the table must go on to another hand for those who stay.
  P(3).Leave();
  EXPECT_EQ(P(3).Chips(), before + 600);
  Await(Wire::ON_PLAY_TURN);
}

TEST(BettingTableTest, ATipCostsChipsAndWhoeverCannotPlayOnIsDismissed) {
  TestServer server;
  TestClient& client = server.SignIn({.name = "Ada", .chips = 350});
  client.Sit(protocol::ROOM_ORX, 1);
  // The tip takes 200 of the 350 chips. The 150 left do not cover a second one, nor are they
  // enough to play on.
  EXPECT_TRUE(client.Command(Wire::TIP));
  EXPECT_FALSE(client.Command(Wire::TIP));
  EXPECT_EQ(server.Await(client, Wire::ON_DISMISSED).GetInt("reason"), Wire::NO_FUNDS);
  EXPECT_EQ(client.Chips(), 150);
}

TEST(BettingHandTest, TheStakeNeverPutsASeenPlayerOverTheLimitAndATieGoesToTheFirst) {
  // Both hands come to ace, king and nine in mixed suits, which makes the tie.
  BettingHand hand({0, 3}, cards::FromNames("AS KH 9C AD KC 9H"));
  hand.Bet(0, 19200);
  hand.See(3);
  EXPECT_TRUE(hand.IsLegalBet(3, 19200));
  // After a blind bet of 19200 a seen player would owe twice that. The limit holds it at 19200,
  // and a raise is no longer legal.
  EXPECT_FALSE(hand.IsLegalBet(3, 38400));
  // The list starts with the seat after the one given, so the same tie goes to seat 3 the first
  // time and to seat 0 the second.
  EXPECT_EQ(hand.BestOf(hand.InAfter(0)), 3);
  EXPECT_EQ(hand.BestOf(hand.InAfter(3)), 0);
}

}  // namespace
}  // namespace skarnel::server
