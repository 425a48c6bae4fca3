/*
 * Builds the ordered deck, draws four cards to choose a dealer, and lays out a tutorial whose
 * hands are fixed. Both dealer draws shuffle first and then pick from the top by kind, so chance
 * decides which cards come but not how many are spades. The tutorial deck is woven from the same
 * table that TutorialHand reads.
 */
#include "cards/deck.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace skarnel::cards {
namespace {

constexpr std::array<std::string_view, 4> kTutorialHands = {
    "2H KH AC 6C 3S 5H AS 9S 8S 6S 4S 10D 8D",
    "7H 9H 3C 8C 4C JH 6D JD KD QH 10S 2S JS",
    "AH 8H 2C QC KC KS 7C QD 4D 5D 7D 9C 9D",
    "4H 6H 5C 10C JC 10H QS AD 3D 3H 5S 7S 2D",
};

// Four cards from the top of the pile: its first spade at `spadePosition`, its first three other cards around it.
Cards DrawOneSpade(Cards pile, int spadePosition) {
  Cards drawn;
  for (int position = 0; position < 4; ++position) {
    // The projection compares IsSpade with whether this position wants a spade, so other cards
    // stay in the pile.
    const auto card = std::ranges::find(pile, position == spadePosition, IsSpade);
    if (card == pile.end()) throw std::invalid_argument("dealer cards are drawn from a whole deck");
    drawn.push_back(*card);
    pile.erase(card);
  }
  return drawn;
}

}  // namespace

Cards OrderedDeck() {
  Cards deck;
  deck.reserve(52);
  for (const std::string_view suit : {kClubs, kDiamonds, kHearts, kSpades}) {
    for (int value = 2; value <= kAce; ++value) deck.push_back(MakeCard(suit, value));
  }
  return deck;
}

// The spade is drawn first, so the second shuffle decides its seat.
Cards DealerCards(const Cards& deck, const Shuffler& shuffle) { return shuffle(DrawOneSpade(shuffle(deck), 0)); }

Cards TutorialHand(int seat) { return seat >= 0 && seat < 4 ? FromNames(kTutorialHands[seat]) : Cards{}; }

Cards TutorialDeck() {
  // Dealing starts at seat 2, so its hand comes first.
  const std::array hands = {TutorialHand(2), TutorialHand(3), TutorialHand(0), TutorialHand(1)};
  Cards deck;
  for (std::size_t pass = 0; pass < hands[0].size(); ++pass) {
    for (const Cards& hand : hands) deck.push_back(hand[pass]);
  }
  return deck;
}

Cards TutorialDealerCards(const Cards& deck, const Shuffler& shuffle) { return DrawOneSpade(shuffle(deck), 1); }

}  // namespace skarnel::cards
