/*
 * Checks how War's wire objects turn into players and tables: ids, bet and result texts, slots and
 * side leaders. Each test parses an object made by hand and compares the fields, with no server or
 * scene.
 */
#include "warclash/war/war_constant.h"

#include <gtest/gtest.h>

namespace skarnel::war {
namespace {

using protocol::Array;
using protocol::Object;
using Numbers = WarConstant::Numbers;

TEST(WarConstant, APlayerIsNamedByTheIdThatHisClientChose) {
  const auto player = WarConstant::Player::parseServerObject({{"lid", 17}, {"id", 5}, {"bets", R"({"red":100})"}});
  EXPECT_EQ(player.id, 17);
  EXPECT_EQ(player.sid, 5);
  EXPECT_TRUE(player.isMe(17));
  EXPECT_FALSE(player.isMe(5));
}

// Bets and results travel as JSON inside a text, and a number may itself be quoted, so "20" reads
// as 20. A text that breaks off, or an empty one, gives no numbers.
TEST(WarConstant, BetsAndResultsAreReadFromTheirTexts) {
  const struct {
    const char* text;
    Numbers numbers;
  } cases[] = {
      {R"({"red":100,"pair":"20"})", {{"red", 100}, {"pair", 20}}},
      {R"({"team":1,"level":4})", {{"team", 1}, {"level", 4}}},
      {"{}", {}},
      {"{", {}},
      {"", {}},
  };
  for (const auto& [text, numbers] : cases) {
    const auto table = WarConstant::Table::parseServerObject({{"bets", text}, {"results", text}});
    EXPECT_EQ(table.bets, numbers) << text;
    EXPECT_EQ(table.results, numbers) << text;
  }
}

// Player 1 has 500 on red but no mark, and player 2 is marked with 0 there, so red goes to 3,
// although 4 has bet more. The null stays as an empty slot, which makes five.
TEST(WarConstant, TheLeaderOfASideIsTheFirstMarkedPlayerWithChipsOnIt) {
  const auto player = [](int lid, bool leader, const char* bets) {
    return Object{{"lid", lid}, {"leader", leader}, {"bets", bets}};
  };
  const auto table = WarConstant::Table::parseServerObject(
      {{"players", Array{player(1, false, R"({"red":500})"), nullptr, player(2, true, R"({"red":0,"black":20})"),
                         player(3, true, R"({"red":20})"), player(4, true, R"({"red":900})")}}});
  ASSERT_EQ(table.slots.size(), 5u);
  EXPECT_FALSE(table.slots[1].has_value());
  EXPECT_EQ(table.getLeader("red")->id, 3);
  EXPECT_EQ(table.getLeader("black")->id, 2);
  EXPECT_EQ(table.getLeader("pair"), nullptr);
  EXPECT_EQ(table.getPlayer(4)->id, 4);
  EXPECT_EQ(table.getPlayer(5), nullptr);
  EXPECT_TRUE(WarConstant::Table::parseServerObject({{"players", Array{}}}).slots.empty());
}

}  // namespace
}  // namespace skarnel::war
