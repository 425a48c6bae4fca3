#pragma once

#include <cstddef>
#include <optional>

#include "cards/card.h"
#include "cards/chance.h"
#include "cards/ordering.h"

// How a trick of Skarnel is played. Spades are trumps. A `trick` is the cards played so far, the lead first.
namespace skarnel::cards {

inline constexpr int kSeats = 4;
inline constexpr int kTricksPerRound = 13;

// Follow suit; failing that trump, and over any trump in the trick; a hand that can do neither may play anything.
// Behind SK_CardDeckManager::getHighlightCardListForPlayer.
Positions LegalCards(const Cards& hand, const Cards& trick);

// Always a legal card. Throws std::invalid_argument for an empty hand.
// Behind SK_CardDeckManager::GetCardBaseOnCurrentChaals.
std::size_t OpponentChoice(const Cards& hand, const Cards& trick, const RandomIndex& random);

// Nothing for an empty hand. Behind SK_CardDeckManager::TimerOut.
std::optional<std::size_t> RandomLegalCard(const Cards& hand, const Cards& trick, const RandomIndex& random);

// Where the hand holds card `step` of a tutorial script, if it does. In the tutorial it goes before the rules above.
std::optional<std::size_t> ScriptedCard(const Cards& hand, const Cards& script, int step);

// The position in the trick of the highest spade, or without one of the highest card of the suit led.
// Throws std::invalid_argument for an empty trick. Behind SK_InGameManager::CheckTrickWinner.
std::size_t TrickWinner(const Cards& trick);

}  // namespace skarnel::cards
