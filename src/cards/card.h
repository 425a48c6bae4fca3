#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card_engine_teen_patti.h"

namespace skarnel::cards {

inline constexpr std::string_view kSpades = "S";
inline constexpr std::string_view kHearts = "H";
inline constexpr std::string_view kClubs = "C";
inline constexpr std::string_view kDiamonds = "D";

inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;

Card MakeCard(std::string_view suit, int value);

inline bool IsSpade(const Card& card) { return card.type == kSpades; }
inline bool IsRed(const Card& card) { return card.type == kHearts || card.type == kDiamonds; }
// Whether it is one of the 52. A card that was read from a text need not be.
bool IsPlayingCard(const Card& card);

// Both go by suit and value; the picture path does not count.
bool SameCard(const Card& a, const Card& b);
std::optional<std::size_t> FindCard(const Cards& cards, const Card& wanted);

// The form in which cards travel: {"path":".png","type":"S","value":4}, and a JSON array of those.
std::string ToText(const Card& card);
std::string ToText(const Cards& cards);

// The readers give nothing for a text of any other shape. "value" may be a number or a text that holds one.
std::optional<Card> ParseCard(std::string_view text);
std::optional<Cards> ParseCards(std::string_view text);
// An array, or a single card as a list of one.
std::optional<Cards> ParseCardOrCards(std::string_view text);

// Cards as people write them: "AS 10H 2C". Throws std::invalid_argument for anything else.
Cards FromNames(std::string_view names);
std::string ToNames(const Cards& cards);

}  // namespace skarnel::cards
