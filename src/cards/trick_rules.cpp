/*
 * Decides which cards may be played to a trick, which one a computer opponent plays, and which one
 * wins. LegalCards and OpponentChoice go through the same steps separately: follow suit, else
 * trump, else discard. A change to one must be matched in the other, or an opponent could play an
 * illegal card.
 */
#include "cards/trick_rules.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace skarnel::cards {
namespace {

// 0 when the suit is not there.
int HighestValue(const Cards& cards, std::string_view suit) {
  // Zero lies below every card's value, so without a spade in the trick any spade counts as
  // higher.
  int highest = 0;
  for (const Card& card : cards) {
    if (card.type == suit) highest = std::max(highest, card.value);
  }
  return highest;
}

// Highest first.
Positions SpadesAbove(const Cards& hand, int value) {
  Positions spades = Descending(hand, OfSuit(hand, kSpades));
  std::erase_if(spades, [&](std::size_t position) { return hand[position].value <= value; });
  return spades;
}

std::size_t AnyOf(const Positions& positions, const RandomIndex& random) {
  return positions.at(random(static_cast<int>(positions.size())));
}

// The top card while it can still take the trick, else the cheapest.
std::size_t FollowSuit(const Cards& hand, const Cards& trick, const Positions& following) {
  const Positions sorted = Descending(hand, following);
  // When spades are led they are the suit to follow, so they don't count as trumping.
  const bool trumped = !IsSpade(trick.front()) && std::ranges::any_of(trick, IsSpade);
  // After 5H 9H, a hand with 10H 3H plays 10H, but one with 8H 3H plays 3H.
  const bool canWin = !trumped && hand[sorted.front()].value > HighestValue(trick, trick.front().type);
  return canWin ? sorted.front() : sorted.back();
}

std::size_t Trump(const Cards& hand, const Cards& trick, const Positions& spades, const RandomIndex& random) {
  const int toBeat = HighestValue(trick, kSpades);
  const Positions winning = SpadesAbove(hand, toBeat);
  // No spade is high enough, so the lowest one is thrown away.
  if (winning.empty()) return Descending(hand, spades).back();
  if (std::ssize(trick) != kSeats - 1) return AnyOf(winning, random);
  // The last seat knows the whole trick. After 9H 4S 2H, spades 10, 6 and 3 leave 10 and 6 as
  // winners, and 6 is played. With no spade to beat, the highest goes.
  return toBeat > 0 ? winning.back() : winning.front();
}

}  // namespace

Positions LegalCards(const Cards& hand, const Cards& trick) {
  if (trick.empty() || hand.size() == 1) return AllPositions(hand.size());
  if (Positions following = OfSuit(hand, trick.front().type); !following.empty()) return following;

  const int toBeat = HighestValue(trick, kSpades);
  Positions trumps = SpadesAbove(hand, toBeat);
  if (trumps.empty()) return Descending(hand);
  // Over a trump the list runs from low to high, otherwise from high to low.
  if (toBeat > 0) std::ranges::reverse(trumps);
  return trumps;
}

std::size_t OpponentChoice(const Cards& hand, const Cards& trick, const RandomIndex& random) {
  if (hand.empty()) throw std::invalid_argument("an empty hand has no card to play");
  if (trick.empty()) return AnyOf(AllPositions(hand.size()), random);
  if (hand.size() == 1) return 0;
  if (const Positions following = OfSuit(hand, trick.front().type); !following.empty()) {
    return FollowSuit(hand, trick, following);
  }
  if (const Positions spades = OfSuit(hand, kSpades); !spades.empty()) return Trump(hand, trick, spades, random);
  return Descending(hand).back();
}

std::optional<std::size_t> RandomLegalCard(const Cards& hand, const Cards& trick, const RandomIndex& random) {
  const Positions legal = LegalCards(hand, trick);
  // AnyOf would throw on an empty list.
  if (legal.empty()) return std::nullopt;
  return AnyOf(legal, random);
}

std::optional<std::size_t> ScriptedCard(const Cards& hand, const Cards& script, int step) {
  if (step < 0 || step >= std::ssize(script)) return std::nullopt;
  return FindCard(hand, script[step]);
}

std::size_t TrickWinner(const Cards& trick) {
  if (trick.empty()) throw std::invalid_argument("an empty trick has no winner");
  std::size_t best = 0;
  for (std::size_t i = 1; i < trick.size(); ++i) {
    const bool sameSuit = trick[i].type == trick[best].type;
    // Only the first spade wins by suit; later ones must be higher. In 10H 4S AH 7S the best moves
    // from 10H to 4S, then to 7S.
    if (sameSuit ? trick[i].value > trick[best].value : IsSpade(trick[i])) best = i;
  }
  return best;
}

}  // namespace skarnel::cards
