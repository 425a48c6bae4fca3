#pragma once

#include <functional>

#include "cards/card.h"

namespace skarnel::cards {

// Gives the same cards in a random order.
using Shuffler = std::function<Cards(const Cards&)>;

// The 52 cards: clubs from two to ace, then diamonds, hearts and spades.
Cards OrderedDeck();

// Four cards of the deck, one for each seat. Exactly one is a spade, and its seat deals.
Cards DealerCards(const Cards& deck, const Shuffler& shuffle);

// A seat's tutorial cards, in the order in which it plays them. Empty for any seat but 0 to 3.
Cards TutorialHand(int seat);
// The tutorial's deck. Dealt from seat 2 on, it gives every seat its TutorialHand.
Cards TutorialDeck();
// As DealerCards, but the spade always goes to seat 1.
Cards TutorialDealerCards(const Cards& deck, const Shuffler& shuffle);

}  // namespace skarnel::cards
