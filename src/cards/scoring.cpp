/*
 * Estimates bids from a hand and turns bids and tricks into points, totals and a ranking. Both
 * kinds of bid start from one estimate and differ only in their limits.
 */
#include "cards/scoring.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace skarnel::cards {
namespace {

// A card's worth in hundredths of a trick.
int Worth(const Card& card) {
  switch (card.value) {
    case kAce: return 100;
    case kKing: return 80;
    case kQueen: return 60;
    case kJack: return 40;
    case 10: return 30;
    default: break;
  }
  if (!IsSpade(card) || !IsPlayingCard(card)) return 0;
  if (card.value == 9) return 30;
  if (card.value == 8) return 20;
  return card.value >= 6 ? 15 : 10;
}

}  // namespace

int BidEstimate(const Cards& hand) {
  int worth = 0;
  for (const Card& card : hand) worth += Worth(card);
  // Division drops the remainder: an ace, a ten and the nine of spades give 160, so 1.
  return worth / 100;
}

int OpponentBid(const Cards& hand) { return std::max(BidEstimate(hand), kMinBid); }

int SuggestedBid(const Cards& hand) { return std::clamp(BidEstimate(hand), kMinBid, kMaxBid); }

float RoundPoints(int bid, int tricks) {
  if (tricks < bid) return static_cast<float>(-bid);
  // Bid 3 with 5 tricks gives 3.2.
  return static_cast<float>(bid) + static_cast<float>(tricks - bid) / 10.0f;
}

float TotalPoints(const std::vector<float>& rounds) {
  const double tenths = static_cast<double>(std::accumulate(rounds.begin(), rounds.end(), 0.0f)) * 10;
  // An exact half goes towards zero: 12.5 tenths give 12, and -12.5 give -12.
  const double rounded = tenths >= 0 ? std::ceil(tenths - 0.5) : std::floor(tenths + 0.5);
  // A negative zero would be shown as "-0".
  return rounded == 0 ? 0.0f : static_cast<float>(rounded / 10);
}

Positions Ranking(const std::vector<float>& totals) {
  // Ties need not keep seat order: totals 1, 1, 2 rank the seats 2, 1, 0.
  return ExchangeSorted(AllPositions(totals.size()), [&](std::size_t seat) { return totals[seat]; });
}

}  // namespace skarnel::cards
