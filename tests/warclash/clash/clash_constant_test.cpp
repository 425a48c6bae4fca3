/*
 * Checks how server objects and result texts become Clash records, and which result texts are
 * refused. A player is read from a protocol object, while results are parsed from JSON text into
 * rounds keyed by number.
 */
#include "warclash/clash/clash_constant.h"

#include <gtest/gtest.h>

namespace skarnel::clash {
namespace {

TEST(ClashConstant, APlayerWithoutCardsHasNoListAndNoScore) {
  const auto player = ClashConstant::Player::parseServerObject({{"lid", 9}, {"id", 2}, {"name", "Ada"}});
  // The names cross over: the record's id comes from "lid" and its sid from "id".
  EXPECT_EQ(player.id, 9);
  EXPECT_EQ(player.sid, 2);
  EXPECT_FALSE(player.cards.has_value());
  EXPECT_EQ(player.score, 0);
  // An empty list is a value of its own, distinct from no list at all.
  EXPECT_EQ(ClashConstant::Player::parseServerObject({{"cards", "[]"}}).cards, cards::Cards());
}

TEST(ClashConstant, ResultsNameTheWinnerOfEachRoundAndThePointsOfBothHands) {
  // Numbers may come as text, as in "31" and "0", details may be empty, and a winner of -1 is
  // kept. Keys beyond the three rounds are ignored, whatever they hold.
  const auto results = ClashConstant::ParseResults(
      R"({"0":{"winner":7,"details":{"7":{"hand":"Pair","value":2},"31":{"hand":"High card","value":"0"}}},)"
      R"("1":{"winner":"31","details":{}},"2":{"winner":-1,"details":{}},"3":"not read"})");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results.at(0).iWinner, 7);
  EXPECT_EQ(results.at(0).dicDetails.at(7).hands, "Pair");
  EXPECT_EQ(results.at(0).dicDetails.at(7).value, 2);
  EXPECT_EQ(results.at(0).dicDetails.at(31).value, 0);
  EXPECT_EQ(results.at(1).iWinner, 31);
  EXPECT_EQ(results.at(2).iWinner, -1);
}

TEST(ClashConstant, ResultsOfAnyOtherShapeAreMalformed) {
  // In order: no text, no object, a missing round, no winner, no details, a winner in words, a key
  // that is no number, and a hand without a value.
  const char* const malformed[] = {
      "",
      "[]",
      R"({"0":{"winner":1,"details":{}},"1":{"winner":1,"details":{}}})",
      R"({"0":{"details":{}},"1":{"winner":1,"details":{}},"2":{"winner":1,"details":{}}})",
      R"({"0":{"winner":1},"1":{"winner":1,"details":{}},"2":{"winner":1,"details":{}}})",
      R"({"0":{"winner":"one","details":{}},"1":{"winner":1,"details":{}},"2":{"winner":1,"details":{}}})",
      R"({"0":{"winner":1,"details":{"x":{"hand":"Pair","value":2}}},"1":{"winner":1,"details":{}},)"
      R"("2":{"winner":1,"details":{}}})",
      R"({"0":{"winner":1,"details":{"1":{"hand":"Pair"}}},"1":{"winner":1,"details":{}},)"
      R"("2":{"winner":1,"details":{}}})",
  };
  for (const char* text : malformed) {
    EXPECT_THROW(ClashConstant::ParseResults(text), protocol::MalformedMessage) << text;
  }
}

}  // namespace
}  // namespace skarnel::clash
