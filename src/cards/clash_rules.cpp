/*
 * Scores a clash between two players, round by round and then as a whole. JudgeClashRound gives
 * each hand its points and names the winner, and ScoreClash adds the bonuses, sums the rounds and
 * turns the difference into a prize.
 */
#include "cards/clash_rules.h"

#include <algorithm>

namespace skarnel::cards {
namespace {

ClashPoints WithBonus(ClashPoints points, ClashOutcome outcome, int bonus) {
  if (outcome == ClashOutcome::kWon) points.mine += bonus;
  if (outcome == ClashOutcome::kLost) points.theirs += bonus;
  return points;
}

}  // namespace

// Takes the hand by value, since getWinner sorts the list it is given.
int ClashHandPoints(Cards hand) {
  switch (CardEngineTeenPatti::getWinner(hand).level) {
    case CardEngineTeenPatti::kTrail: return kClashBestHandPoints;
    case CardEngineTeenPatti::kPureSequence: return 8;
    case CardEngineTeenPatti::kSequence: return 5;
    case CardEngineTeenPatti::kColor: return 3;
    case CardEngineTeenPatti::kPair: return 2;
    default: return 0;
  }
}

ClashRound JudgeClashRound(const Cards& mine, const Cards& theirs) {
  ClashRound round{.points = {ClashHandPoints(mine), ClashHandPoints(theirs)}};
  // The outcome comes from the cards and not from the points: two color hands earn 3 each, yet the
  // higher one wins the round. Equal hands leave the outcome at its default.
  const std::weak_ordering order = CompareHands(mine, theirs);
  if (std::is_gt(order)) round.outcome = ClashOutcome::kWon;
  if (std::is_lt(order)) round.outcome = ClashOutcome::kLost;
  return round;
}

ClashScore ScoreClash(const std::array<ClashRound, kClashRounds>& rounds, int boot) {
  ClashScore score;
  for (int round = 0; round < kClashRounds; ++round) {
    score.rounds[round] = WithBonus(rounds[round].points, rounds[round].outcome, kClashRoundBonus);
    score.sum.mine += score.rounds[round].mine;
    score.sum.theirs += score.rounds[round].theirs;
  }
  const ClashOutcome first = rounds.front().outcome;
  // Holds when all rounds ended alike. If all were ties, WithBonus gives the bonus to neither
  // side.
  if (std::ranges::count(rounds, first, &ClashRound::outcome) == kClashRounds) score.perfect = first;
  score.total = WithBonus(score.sum, score.perfect, kClashPerfectBonus);
  score.net = score.total.mine - score.total.theirs;
  // Negative when the other side has more points: 10 against 14 with a boot of 5 gives -20.
  score.prize = score.net * boot;
  return score;
}

}  // namespace skarnel::cards
