/*
 * Checks single values from server messages before the records store them. The Require functions
 * read a field and throw if its value is out of range, so their callers can use the result as an
 * index or amount directly. ParseHand reports failure through its result instead and leaves the
 * reaction to the caller.
 */
#include "tablegame/records/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "tablegame/records/table.h"

namespace skarnel::tablegame {
namespace {

[[noreturn]] void Reject(std::string_view key, std::string_view expected) {
  throw protocol::MalformedMessage(fmt::format("\"{}\" is not {}", key, expected));
}

}  // namespace

int RequireChips(const protocol::Object& source, std::string_view key) {
  const int chips = source.RequireInt(key);
  if (chips < 0) Reject(key, "an amount of chips");
  return chips;
}

int RequireSeat(const protocol::Object& source, std::string_view key) {
  const int seat = source.RequireInt(key);
  if (!IsSeat(seat)) Reject(key, "a seat");
  return seat;
}

// Negative numbers all become kNoSeat, while a number too large for a seat still throws in
// RequireSeat.
int RequireSeatOrNone(const protocol::Object& source, std::string_view key) {
  return source.RequireInt(key) < 0 ? kNoSeat : RequireSeat(source, key);
}

protocol::Array RequireSeatList(const protocol::Object& source, std::string_view key) {
  protocol::Array list = source.RequireArray(key);
  if (list.Size() != kSeats) Reject(key, "a list of five seats");
  return list;
}

std::optional<cards::Cards> ParseHand(std::string_view text) {
  std::optional<cards::Cards> hand = cards::ParseCards(text);
  // An empty hand is a valid result and differs from nullopt, which means unreadable text. Two
  // cards, for instance, give nullopt.
  if (!hand || hand->empty()) return hand;
  if (hand->size() != kHandSize || !std::ranges::all_of(*hand, cards::IsPlayingCard)) return std::nullopt;
  return hand;
}

}  // namespace skarnel::tablegame
