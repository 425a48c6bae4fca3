#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace skarnel::cards {

// The playing card of every game, and the evaluator of three-card hands.
class CardEngineTeenPatti {
 public:
  struct Card {
    std::string path;  // Never drawn; carried so that it goes back to the server unchanged.
    std::string type;  // "S", "H", "C" or "D".
    int value = 0;     // 2 to 14; aces are high.

    bool operator==(const Card&) const = default;
  };

  // Lower is stronger.
  enum Level { kTrail = 1, kPureSequence, kSequence, kColor, kPair, kHighCard };

  // The rating of one hand.
  struct WinnerIndex {
    int level = 0;
    int index = 0;  // For the caller's seat number; the evaluator leaves it 0.
    int value = 0;  // The highest card.
    int sum = 0;
  };

  struct Winner2 {
    int index = 0;
    std::vector<Card> cards;
  };

  // Both sort the caller's list by ascending value, and throw std::invalid_argument for fewer than three cards.
  static WinnerIndex getWinner(std::vector<Card>& playerCards);
  static WinnerIndex weightHand(std::vector<Card>& cards);

  // How many of the three pairs of cards are equal in value: 3 for a trail, 1 for a pair.
  static int checkTrail(const std::vector<Card>& cards);
  static bool checkColor(const std::vector<Card>& cards);
  // The sequence tests take the cards in ascending order.
  static bool checkSequence(const std::vector<Card>& cards);
  static bool checkPureSequence(const std::vector<Card>& cards);

  // A rough strength in percent.
  static int getChance(int level, int value);
};

using Card = CardEngineTeenPatti::Card;
using Cards = std::vector<Card>;

// "Trail" to "High card"; empty for a number that is no level.
std::string_view HandName(int level);

// `greater` when the first hand wins. Suits break no tie; ace-two-three ranks just under ace-king-queen.
std::weak_ordering CompareHands(Cards first, Cards second);

}  // namespace skarnel::cards
