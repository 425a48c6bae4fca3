/*
 * Checks the JSON text of cards in both directions: what is written, what is read back, and which
 * input yields no result.
 */
#include "cards/card.h"

#include <gtest/gtest.h>

namespace skarnel::cards {
namespace {

TEST(CardText, HasTheWireForm) {
  EXPECT_EQ(ToText(MakeCard("D", 12)), R"({"path":".png","type":"D","value":12})");
  EXPECT_EQ(ToText(Cards{}), "[]");
  EXPECT_EQ(ParseCards(ToText(FromNames("AS 10H"))), FromNames("AS 10H"));
}

// The path holds quotes that would end its text early and a final backslash that would swallow the
// closing quote.
TEST(CardText, APathCannotBreakOutOfItsQuotes) {
  const Card card{R"(a","value":2,"x":"\)", "S", 14};
  EXPECT_EQ(ParseCard(ToText(card)), card);
}

TEST(CardText, ReadsNumbersFromTextsAndASingleCardAsAList) {
  const char* const text = R"({"path":".png","type":"H","value":"10"})";
  EXPECT_EQ(ParseCardOrCards(text), FromNames("10H"));
  EXPECT_EQ(ParseCardOrCards("[]"), Cards{});
  EXPECT_FALSE(ParseCards(text));
}

TEST(CardText, RefusesOtherShapes) {
  // The nesting must lead to a plain refusal, not exhaust the stack. Further down, 4294967300 is
  // 2^32 + 4, which cut to 32 bits would pass as a 4.
  const std::string deep = R"({"path":)" + std::string(200000, '[') + std::string(200000, ']') + R"(,"a":1,"b":2})";
  for (const std::string& text : std::vector<std::string>{
           "", "nonsense", "7", "[7]", R"({"type":"S","value":4})", R"({"path":1,"type":"S","value":4})",
           R"({"path":"","type":"S","value":4.5})", R"({"path":"","type":"S","value":"4x"})",
           R"([{"path":"","type":"S","value":4294967300}])", deep}) {
    EXPECT_FALSE(ParseCardOrCards(text)) << text.substr(0, 60);
  }
}

}  // namespace
}  // namespace skarnel::cards
