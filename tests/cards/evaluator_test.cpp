/*
 * Checks the rating of three card hands, first by counting over the whole deck and then on chosen
 * hands. getWinner rates and sorts one hand, CompareHands orders two, and getChance turns a level
 * and a value into a percentage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "cards/card_engine_teen_patti.h"
#include "cards/deck.h"

namespace skarnel::cards {
namespace {

using Engine = CardEngineTeenPatti;

TEST(Evaluator, CountsEveryHandOfTheDeck) {
  const Cards deck = OrderedDeck();
  std::map<std::string_view, int> counts;
  const auto weaker = [](const Cards& a, const Cards& b) { return CompareHands(a, b) < 0; };
  // Hands that compare as equal collapse into one entry, so the size is the number of distinct
  // strengths.
  std::set<Cards, decltype(weaker)> strengths;
  // With c < b < a each set of three cards comes up once, 22100 hands in all.
  for (std::size_t a = 0; a < deck.size(); ++a) {
    for (std::size_t b = 0; b < a; ++b) {
      for (std::size_t c = 0; c < b; ++c) {
        Cards hand = {deck[a], deck[b], deck[c]};
        strengths.insert(hand);
        ++counts[HandName(Engine::weightHand(hand).level)];
      }
    }
  }
  const std::map<std::string_view, int> expected = {{"Trail", 52},   {"Pure Sequence", 48}, {"Sequence", 720},
                                                    {"Color", 1096}, {"Pair", 3744},        {"High card", 16440}};
  EXPECT_EQ(counts, expected);
  // In the order of the levels: 13 trails, 12 sequences of each kind, 286 - 12 = 274 sets of ranks
  // for a colour, 13 * 12 = 156 pairs with a side card, and 274 high cards.
  EXPECT_EQ(strengths.size(), 13 + 12 + 12 + 274 + 156 + 274);
}

TEST(Evaluator, RatesAndSortsTheCallersHand) {
  Cards hand = FromNames("AD 2H 3S");
  const Engine::WinnerIndex rating = Engine::getWinner(hand);
  EXPECT_EQ(rating.level, Engine::kSequence);
  EXPECT_EQ(rating.value, 14);
  // The ace counts 14 even in the sequence with 2 and 3: 14 + 2 + 3 = 19.
  EXPECT_EQ(rating.sum, 19);
  EXPECT_EQ(ToNames(hand), "2H 3S AD");

  hand.pop_back();
  EXPECT_THROW(Engine::getWinner(hand), std::invalid_argument);
}

// An ace joins 2 3 or Q K, but K A 2 and A 3 4 are no sequences. A pair is valued by its own rank,
// so 9 9 4 has the value 9.
TEST(Evaluator, RatesHandsAtTheEdgesOfASequence) {
  struct Case {
    const char* hand;
    int level, value, sum;
  };
  for (const Case& c : {Case{"2H 3H 4H", Engine::kPureSequence, 4, 9}, Case{"2S 3D 4C", Engine::kSequence, 4, 9},
                        Case{"AH 2H 3H", Engine::kPureSequence, 14, 19},
                        Case{"QC KC AC", Engine::kPureSequence, 14, 39}, Case{"KD AH 2C", Engine::kHighCard, 14, 29},
                        Case{"3S 4D AC", Engine::kHighCard, 14, 21}, Case{"7S 7D 7H", Engine::kTrail, 7, 21},
                        Case{"9S 9H 4S", Engine::kPair, 9, 22}, Case{"5D 9D KD", Engine::kColor, 13, 27}}) {
    Cards hand = FromNames(c.hand);
    const Engine::WinnerIndex rating = Engine::getWinner(hand);
    EXPECT_EQ(std::tuple(rating.level, rating.value, rating.sum, rating.index), std::tuple(c.level, c.value, c.sum, 0))
        << c.hand;
  }
}

// Compares neighbours in the list. A 2 3 ranks just below Q K A and above J Q K, and a pair's rank
// counts before its side card.
TEST(Evaluator, OrdersHands) {
  const std::vector<const char*> strongestFirst = {
      "AS AH AD", "2S 2H 2D", "QC KC AC", "AH 2H 3H", "JS QS KS", "2H 3H 4H", "QC KD AC", "AH 2D 3H", "2S 3D 4C",
      "AD KD JD", "5D 3D 2D", "AS AH 2D", "KS KH AD", "KS KH QD", "2S 2H AD", "AS KH 2D", "AS QH JD", "5S 3H 2D"};
  for (std::size_t i = 1; i < strongestFirst.size(); ++i) {
    EXPECT_TRUE(CompareHands(FromNames(strongestFirst[i - 1]), FromNames(strongestFirst[i])) > 0) << strongestFirst[i];
  }
  // Neither suits nor the order of the cards break a tie.
  EXPECT_TRUE(CompareHands(FromNames("9S 9H 4D"), FromNames("4C 9C 9D")) == 0);
}

TEST(Evaluator, GivesAStrengthInPercent) {
  // The figures fit (6 - level + value / 14) / 6, rounded: level 4 with value 7 gives 2.5 / 6,
  // which is 42 percent.
  const int cases[][3] = {{1, 14, 100}, {1, 2, 86}, {2, 14, 83}, {4, 7, 42}, {5, 7, 25}, {6, 2, 2}, {6, 14, 17}};
  for (const auto& [level, value, percent] : cases) EXPECT_EQ(Engine::getChance(level, value), percent);
}

}  // namespace
}  // namespace skarnel::cards
