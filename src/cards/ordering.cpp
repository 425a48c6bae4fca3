/*
 * Filters and sorts cards as lists of positions, leaving the cards themselves where they are.
 * DisplayOrder joins one filtered and sorted list for each suit.
 */
#include "cards/ordering.h"

namespace skarnel::cards {

Positions OfSuit(const Cards& cards, std::string_view suit) {
  Positions positions;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].type == suit) positions.push_back(i);
  }
  return positions;
}

Positions Descending(const Cards& cards, Positions positions) {
  // A position outside the list throws here.
  return ExchangeSorted(std::move(positions), [&](std::size_t position) { return cards.at(position).value; });
}

Positions Descending(const Cards& cards) { return Descending(cards, AllPositions(cards.size())); }

Positions DisplayOrder(const Cards& hand) {
  Positions order;
  // A card of no listed suit gets no position.
  for (const std::string_view suit : {kHearts, kClubs, kDiamonds, kSpades}) {
    const Positions sorted = Descending(hand, OfSuit(hand, suit));
    order.insert(order.end(), sorted.begin(), sorted.end());
  }
  return order;
}

}  // namespace skarnel::cards
