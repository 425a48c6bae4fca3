/*
 * Tests how a table sent by the server is turned so that the local player sits first. Each test
 * parses a table, calls adjustPositioning with a local id, and then checks that players, dealer
 * and the lists kept per seat have turned by the same amount. The per-seat calls depend on that
 * earlier turn.
 */
#include "foundation/connection/constant.h"

#include <gtest/gtest.h>

namespace skarnel {
namespace {

using protocol::Array;
using protocol::Object;

// A, B, C and D, with the local ids 1 to 4.
Constant::Table TableWithDealer(int dealer) {
  Array players;
  // Seat i gets the lid i + 1, the id i + 101 and a letter, so an order of seats can be read as a
  // word.
  for (int i = 0; i < 4; ++i) players.Add(Object{{"lid", i + 1}, {"id", i + 101}, {"name", std::string(1, 'A' + i)}});
  return Constant::Table::parseServerObject({{"dealer", dealer}, {"players", players}});
}

TEST(Constant, TheLocalPlayerComesFirstAndTheDealerStaysTheSamePerson) {
  struct Case {
    int localId, serverDealer;
    std::string order;
    int dealer;
  };
  // In the first case the local id 3 is C, so the seats turn by two to CDAB, and dealer B moves
  // from index 1 to 3. A dealer of -1 stays -1, and the unknown id 99 turns nothing.
  for (const Case& c : {Case{3, 1, "CDAB", 3}, Case{3, 0, "CDAB", 2}, Case{4, -1, "DABC", -1}, Case{1, 2, "ABCD", 2},
                        Case{99, 2, "ABCD", 2}}) {
    Constant::Table table = TableWithDealer(c.serverDealer);
    table.adjustPositioning(c.localId);
    std::string order;
    for (const auto& player : table.players) {
      order += player->name;
      EXPECT_EQ(player->isHost, player->name == "A");
    }
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(table.dealer, c.dealer) << c.order;
  }
}

TEST(Constant, ListsPerSeatTurnWithThePlayers) {
  Constant::Table table = TableWithDealer(0);
  table.adjustPositioning(2);
  // Each row turns by one seat, as the players did; an empty row stays empty.
  EXPECT_EQ(table.adjustResultsPositioning({{1, 2, 3, 4}, {}}), (Constant::Results{{2, 3, 4, 1}, {}}));
  EXPECT_EQ(cards::ToNames(table.adjustCallbetsPositioning(cards::FromNames("AS 2H 3C 4D"))), "2H 3C 4D AS");
  // The sid is matched with the id the server sent: 101 is A, now last at index 3. If nobody
  // matches, the answer is 0.
  EXPECT_EQ(table.getPlayerPos({.id = 77, .sid = 101}), 3);
  EXPECT_EQ(table.getPlayerPos({.id = 77, .sid = 78}), 0);
}

TEST(Constant, ReadsEmptySeatsAndCardsThatTravelAsText) {
  const char* hand = R"([{"path":".png","type":"S","value":14},{"path":".png","type":"H","value":"10"}])";
  const Array players{nullptr, Object{{"lid", 5}, {"cards", hand}}, Object{{"lid", 6}, {"isBot", true}}};
  Constant::Table table = Constant::Table::parseServerObject({{"players", players}});
  table.adjustPositioning(5);
  EXPECT_EQ(cards::ToNames(table.players[0]->cards.value()), "AS 10H");
  EXPECT_FALSE(table.getPlayerById(6)->cards);
  EXPECT_FALSE(table.players[2]);
  // The player asked about is left out of the count: besides 5 there is just the bot 6, but
  // besides 6 there is 5, who is no bot. The empty seat does not matter.
  EXPECT_TRUE(table.hasOnlyBots(5));
  EXPECT_FALSE(table.hasOnlyBots(6));
  EXPECT_THROW(Constant::GetCards({{"cards", "[1]"}}, "cards"), protocol::MalformedMessage);
}

}  // namespace
}  // namespace skarnel
