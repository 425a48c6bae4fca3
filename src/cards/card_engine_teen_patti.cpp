/*
 * Rates three-card hands and compares them. getWinner sorts the hand, and LevelOf then tries the
 * levels from strongest to weakest on the sorted cards. CompareHands turns each hand into a list
 * of numbers through Strength and compares the two lists from the front, working on copies so that
 * the caller's cards keep their order.
 */
#include "cards/card_engine_teen_patti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "cards/card.h"

namespace skarnel::cards {
namespace {

void RequireThree(const Cards& cards) {
  if (cards.size() < 3) throw std::invalid_argument("a hand to rate has three cards");
}

int LevelOf(const Cards& sorted) {
  using Engine = CardEngineTeenPatti;
  const int equalPairs = Engine::checkTrail(sorted);
  // The order of the tests matters: a pure sequence would also pass as a sequence and as a color,
  // so the stronger level has to be tried first.
  if (equalPairs == 3) return Engine::kTrail;
  if (Engine::checkPureSequence(sorted)) return Engine::kPureSequence;
  if (Engine::checkSequence(sorted)) return Engine::kSequence;
  if (Engine::checkColor(sorted)) return Engine::kColor;
  return equalPairs == 1 ? Engine::kPair : Engine::kHighCard;
}

// What decides between two hands, most important first; more is better.
std::array<int, 4> Strength(Cards hand) {
  // Also sorts the hand, which the three reads below depend on.
  const int level = CardEngineTeenPatti::getWinner(hand).level;
  // The level is negated below because a lower level is stronger, while here more must be better.
  const int low = hand[0].value;
  const int middle = hand[1].value;
  const int high = hand[2].value;
  // In a sorted hand the middle card belongs to the pair, and the odd card is whichever end
  // differs from it. Both 5 5 9 and 4 5 5 give 5 for the pair, then 9 and 4, so the first wins.
  if (level == CardEngineTeenPatti::kPair) return {-level, middle, low == middle ? high : low, 0};
  return {-level, high, middle, low};
}

}  // namespace

CardEngineTeenPatti::WinnerIndex CardEngineTeenPatti::getWinner(Cards& playerCards) {
  RequireThree(playerCards);
  std::ranges::stable_sort(playerCards, {}, &Card::value);
  // The values may come from a server, so they are added in a type that any three of them fit.
  const auto sum = std::int64_t{playerCards[0].value} + playerCards[1].value + playerCards[2].value;
  return {.level = LevelOf(playerCards), .value = playerCards[2].value, .sum = static_cast<int>(sum)};
}

CardEngineTeenPatti::WinnerIndex CardEngineTeenPatti::weightHand(Cards& cards) { return getWinner(cards); }

int CardEngineTeenPatti::checkTrail(const Cards& cards) {
  RequireThree(cards);
  // Two equal values make one matching pair and three make all three, so the sum is 0, 1 or 3 and
  // never 2.
  return (cards[0].value == cards[1].value) + (cards[0].value == cards[2].value) + (cards[1].value == cards[2].value);
}

bool CardEngineTeenPatti::checkColor(const Cards& cards) {
  return std::ranges::all_of(cards, [&](const Card& card) { return card.type == cards.front().type; });
}

bool CardEngineTeenPatti::checkSequence(const Cards& cards) {
  for (std::size_t i = 1; i < cards.size(); ++i) {
    const int previous = cards[i - 1].value;
    // Aces sort last, so ace-two-three arrives as 2, 3, 14. The step from 3 to 14 is let through
    // only when the hand starts with 2.
    const bool lowAce = cards[0].value == 2 && previous == 3 && cards[i].value == kAce;
    // Widened before adding 1, because the largest int would overflow.
    if (!lowAce && cards[i].value != std::int64_t{previous} + 1) return false;
  }
  return true;
}

bool CardEngineTeenPatti::checkPureSequence(const Cards& cards) { return checkSequence(cards) && checkColor(cards); }

int CardEngineTeenPatti::getChance(int level, int value) {
  // The level gives up to about 83 points and the highest card up to about 17. A trail of aces
  // makes 83.3 + 16.7 = 100, and a pair with a highest card of 9 makes 16.7 + 10.7, rounded to 27.
  const float ofLevel = static_cast<float>(6 - level) * 16.666668f;
  const float ofValue = static_cast<float>(value * 10) / 14.0f * 10.0f * 0.16666667f;
  return static_cast<int>(std::nearbyint((ofLevel + ofValue) * 100.0f / 100.0f));
}

std::string_view HandName(int level) {
  switch (level) {
    case CardEngineTeenPatti::kTrail: return "Trail";
    case CardEngineTeenPatti::kPureSequence: return "Pure Sequence";
    case CardEngineTeenPatti::kSequence: return "Sequence";
    case CardEngineTeenPatti::kColor: return "Color";
    case CardEngineTeenPatti::kPair: return "Pair";
    case CardEngineTeenPatti::kHighCard: return "High card";
    default: return "";
  }
}

std::weak_ordering CompareHands(Cards first, Cards second) {
  // Arrays compare element by element, so the level decides first and the card values only break
  // ties within it.
  return Strength(std::move(first)) <=> Strength(std::move(second));
}

}  // namespace skarnel::cards
