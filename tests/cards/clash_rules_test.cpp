/*
 * Checks the scoring of a clash from the bottom up: one round judged from two hands, then three
 * rounds added up into a prize, and finally the largest loss that such a match can bring.
 */
#include "cards/clash_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace skarnel::cards {
namespace {

using enum ClashOutcome;

// Points come from the kind of hand, and the loser keeps its own. The outcome comes from the full
// comparison: in the fourth row both have 0 points and share 9 and 7, so the 3 beats the 2.
TEST(ClashRules, TheBetterHandWinsARoundAndBothKeepTheirPoints) {
  const struct {
    const char *mine, *theirs;
    ClashOutcome outcome;
    ClashPoints points;
  } cases[] = {
      {"7S 7H 7C", "7S 8S 9S", kWon, {10, 8}}, {"7S 2S KS", "7S 5H 6C", kLost, {3, 5}},
      {"7S 7H 2C", "7S AH KC", kWon, {2, 0}},  {"7S 9H 2C", "7S 9C 3D", kLost, {0, 0}},
      {"7S 7H KC", "7S 7D KH", kTied, {2, 2}},
  };
  for (const auto& [mine, theirs, outcome, points] : cases) {
    const ClashRound round = JudgeClashRound(FromNames(mine), FromNames(theirs));
    EXPECT_EQ(round.outcome, outcome) << mine;
    EXPECT_EQ(round.points, points) << mine;
  }
}

// The sum adds one point per round won, and the total adds three more for winning all three. The
// prize is the difference of the totals times the stake: "perfect" has 2 + 5 + 0 + 3 = 10, then
// 13, and (13 - 3) * 500 = 5000.
TEST(ClashRules, AMatchAddsBonusesForRoundsAndForWinningThemAll) {
  const struct {
    const char* name;
    std::array<ClashRound, 3> rounds;
    ClashPoints sum, total;
    int prize;
  } cases[] = {
      {"one each and a tie", {{{kWon, {2, 0}}, {kLost, {0, 3}}, {kTied, {2, 2}}}}, {5, 6}, {5, 6}, -500},
      {"perfect", {{{kWon, {2, 0}}, {kWon, {5, 3}}, {kWon, {0, 0}}}}, {10, 3}, {13, 3}, 5000},
      {"perfect for them", {{{kLost, {0, 0}}, {kLost, {0, 0}}, {kLost, {0, 0}}}}, {0, 3}, {0, 6}, -3000},
      {"a tie spoils it", {{{kWon, {0, 0}}, {kWon, {0, 0}}, {kTied, {0, 0}}}}, {2, 0}, {2, 0}, 1000},
      {"all tied", {{{kTied, {2, 2}}, {kTied, {0, 0}}, {kTied, {3, 3}}}}, {5, 5}, {5, 5}, 0},
  };
  for (const auto& [name, rounds, sum, total, prize] : cases) {
    const ClashScore score = ScoreClash(rounds, 500);
    EXPECT_EQ(score.sum, sum) << name;
    EXPECT_EQ(score.total, total) << name;
    EXPECT_EQ(score.prize, prize) << name;
  }
}

// A seat is only given to someone who can pay for the worst match, so no payout may ever be cut short.
TEST(ClashRules, NoMatchCostsMoreThanTheWorstLoss) {
  // 30 pairs of unequal points with one outcome and 6 equal pairs with three give 48 rounds, so
  // all 48^3 = 110592 matches can be tried.
  std::vector<ClashRound> possible;
  for (const int mine : {0, 2, 3, 5, 8, 10}) {
    for (const int theirs : {0, 2, 3, 5, 8, 10}) {
      // The higher points always win; equal ones go either way.
      for (const ClashOutcome outcome : {kWon, kLost, kTied}) {
        const ClashOutcome byPoints = mine > theirs ? kWon : kLost;
        if (mine == theirs || outcome == byPoints) possible.push_back({outcome, {mine, theirs}});
      }
    }
  }
  int worst = 0;
  for (const ClashRound& first : possible) {
    for (const ClashRound& second : possible) {
      for (const ClashRound& third : possible) worst = std::min(worst, ScoreClash({first, second, third}, 500).prize);
    }
  }
  // Three rounds lost 0 to 10 give the other side 30 + 3 + 3 = 36 points, a loss of 36 * 500 =
  // 18000.
  EXPECT_EQ(-worst, kClashWorstLoss);
}

}  // namespace
}  // namespace skarnel::cards
