/*
 * Converts cards between three forms: the Card struct, the JSON text in which they travel, and
 * short names such as "10H". The JSON readers go through Parse and FromJson and answer any
 * malformed input with nothing, while FromNames throws. Neither JSON reader checks that a card is
 * one of the 52, so callers that need this ask IsPlayingCard.
 */
#include "cards/card.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace skarnel::cards {
namespace {

using Json = nlohmann::ordered_json;

// The index is the card's value less 2, which FromNames and ToNames both rely on: "2" is at 0 and
// "A" at 12, for the value 14.
constexpr std::array<std::string_view, 13> kValueNames = {"2", "3",  "4", "5", "6", "7", "8",
                                                          "9", "10", "J", "Q", "K", "A"};

Json ToJson(const Card& card) { return {{"path", card.path}, {"type", card.type}, {"value", card.value}}; }

// Bytes that are not valid UTF-8 are replaced, because the default handler would throw, and a card
// read elsewhere may hold any text.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Cards nest two deep. Anything deeper is dropped while parsing, since copying it would recurse without bound.
Json Parse(std::string_view text) {
  const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= 2; };
  // The false turns off exceptions: bad text gives a discarded value, which is neither an object
  // nor an array, so the readers return nothing.
  return Json::parse(text, shallow, false);
}

std::optional<int> WholeNumber(const Json& json) {
  if (!json.is_string() && !json.is_number_integer()) return std::nullopt;
  const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
  const char* const end = text.data() + text.size();
  int number = 0;
  // The number must fill the whole text and fit an int: "12" passes, while "12a", "+5" and
  // 3000000000 are turned down.
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

std::optional<Card> FromJson(const Json& json) {
  // Must come first. contains() is false for anything but an object, and reading a missing key
  // from a const object is undefined.
  if (!json.contains("path") || !json.contains("type") || !json.contains("value")) return std::nullopt;
  const std::optional<int> value = WholeNumber(json["value"]);
  if (!json["path"].is_string() || !json["type"].is_string() || !value) return std::nullopt;
  return Card{json["path"].get<std::string>(), json["type"].get<std::string>(), *value};
}

}  // namespace

Card MakeCard(std::string_view suit, int value) { return {".png", std::string(suit), value}; }

bool IsPlayingCard(const Card& card) {
  return card.value >= 2 && card.value <= kAce && (IsRed(card) || IsSpade(card) || card.type == kClubs);
}

bool SameCard(const Card& a, const Card& b) { return a.value == b.value && a.type == b.type; }

std::optional<std::size_t> FindCard(const Cards& cards, const Card& wanted) {
  const auto found = std::ranges::find_if(cards, [&](const Card& card) { return SameCard(card, wanted); });
  if (found == cards.end()) return std::nullopt;
  return found - cards.begin();
}

std::string ToText(const Card& card) { return Dump(ToJson(card)); }

std::string ToText(const Cards& cards) {
  Json list = Json::array();
  for (const Card& card : cards) list.push_back(ToJson(card));
  return Dump(list);
}

std::optional<Card> ParseCard(std::string_view text) { return FromJson(Parse(text)); }

std::optional<Cards> ParseCards(std::string_view text) {
  const Json list = Parse(text);
  if (!list.is_array()) return std::nullopt;
  Cards cards;
  for (const Json& element : list) {
    std::optional<Card> card = FromJson(element);
    // One bad element rejects the whole list, so a caller never gets a hand with cards silently
    // missing. An empty array is a valid, empty list.
    if (!card) return std::nullopt;
    cards.push_back(std::move(*card));
  }
  return cards;
}

std::optional<Cards> ParseCardOrCards(std::string_view text) {
  if (const std::optional<Card> card = ParseCard(text)) return Cards{*card};
  return ParseCards(text);
}

Cards FromNames(std::string_view names) {
  Cards cards;
  std::istringstream words{std::string(names)};
  for (std::string word; words >> word;) {
    // The last character is the suit and the rest the value: "10H" finds "10" at index 8, which
    // makes 10. An unknown name gives the end index 13 and so the value 15, which the check below
    // rejects.
    const auto value = std::ranges::find(kValueNames, word.substr(0, word.size() - 1));
    cards.push_back(MakeCard(word.substr(word.size() - 1), static_cast<int>(value - kValueNames.begin()) + 2));
    if (!IsPlayingCard(cards.back())) throw std::invalid_argument("no such card: " + word);
  }
  return cards;
}

std::string ToNames(const Cards& cards) {
  std::string names;
  for (const Card& card : cards) {
    if (!names.empty()) names += ' ';
    // The test also guards the index, since a card from a text may have any value. FromNames does
    // not accept the "?" back.
    names += IsPlayingCard(card) ? std::string(kValueNames[card.value - 2]) + card.type : "?";
  }
  return names;
}

}  // namespace skarnel::cards
