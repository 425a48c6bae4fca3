#pragma once

#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include "cards/card.h"

namespace skarnel::cards {

// Positions in a list. The rules answer with positions, so a caller can map them back to its own card objects.
using Positions = std::vector<std::size_t>;

inline Positions AllPositions(std::size_t count) {
  Positions positions(count);
  std::iota(positions.begin(), positions.end(), 0);
  return positions;
}

template <typename T>
std::vector<T> Pick(const std::vector<T>& items, const Positions& positions) {
  std::vector<T> picked;
  picked.reserve(positions.size());
  for (const std::size_t position : positions) picked.push_back(items.at(position));
  return picked;
}

// Highest key first. The order that this very procedure gives equal keys breaks ties in the computer's choices and in
// the ranking, so no library sort can stand in for it.
template <typename T, typename Key>
std::vector<T> ExchangeSorted(std::vector<T> items, Key key) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (key(items[j]) > key(items[i])) std::swap(items[i], items[j]);
    }
  }
  return items;
}

// The positions that hold a suit, in list order.
Positions OfSuit(const Cards& cards, std::string_view suit);

// The given positions, or all of them, exchange-sorted by value. Behind SK_CardDeckManager::GetComparisonDescending.
Positions Descending(const Cards& cards, Positions positions);
Positions Descending(const Cards& cards);

// Hearts, clubs, diamonds, spades, each from high to low. Behind SK_CardDeckManager::ArrengeByTypeAndValue.
Positions DisplayOrder(const Cards& hand);

}  // namespace skarnel::cards
