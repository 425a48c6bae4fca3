#include "server/rooms/clash/clash_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "cards/deck.h"

namespace skarnel::server {
namespace {

// A column sees more cards than one turn's, but has to share them with the other columns.
constexpr int kCardsToChooseFrom = 6;
// About what a column comes to when it is begun with a fitting card.
constexpr double kUntouchedWorth = 3;
// Between moves that promise equal points, the higher card is likelier to win the round.
constexpr double kWorthOfRank = 0.01;

// The points of the best of a few random third cards, on average.
double Prospects(const cards::Cards& two) {
  std::vector<int> points;
  for (const cards::Card& third : cards::OrderedDeck()) {
    if (!cards::FindCard(two, third)) points.push_back(cards::ClashHandPoints({two[0], two[1], third}));
  }
  std::ranges::sort(points);
  const auto chanceAllAmongWorst = [&](std::size_t count) {
    return std::pow(static_cast<double>(count) / static_cast<double>(points.size()), kCardsToChooseFrom);
  };
  double expected = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    expected += points[i] * (chanceAllAmongWorst(i + 1) - chanceAllAmongWorst(i));
  }
  return expected;
}

double Worth(const cards::Cards& column) {
  if (column.size() == 1) return kUntouchedWorth;
  return column.size() == 2 ? Prospects(column) : cards::ClashHandPoints(column);
}

}  // namespace

ClashMove SensibleMove(const ClashMatch& match, int seat) {
  ClashMove best;
  double bestGain = std::numeric_limits<double>::lowest();
  for (int round = 0; round < cards::kClashRounds; ++round) {
    const std::optional<int> slot = match.FreeSlot(seat, round);
    if (!slot) continue;
    const cards::Cards column = match.Column(seat, round);
    const double before = Worth(column);
    for (const cards::Card& card : match.Offer(seat)) {
      cards::Cards longer = column;
      longer.push_back(card);
      const double gain = Worth(longer) - before + card.value * kWorthOfRank;
      if (gain <= bestGain) continue;
      bestGain = gain;
      best = {*slot, card};
    }
  }
  return best;
}

}  // namespace skarnel::server
