#pragma once

#include <optional>
#include <string_view>

#include "cards/card.h"
#include "protocol/object.h"

// Readers of single values from the server. Those named Require throw protocol::MalformedMessage.
namespace skarnel::tablegame {

inline constexpr int kHandSize = 3;

int RequireChips(const protocol::Object& source, std::string_view key);
int RequireSeat(const protocol::Object& source, std::string_view key);
// Any negative number stands for no seat.
int RequireSeatOrNone(const protocol::Object& source, std::string_view key);
// One entry for each seat of the table.
protocol::Array RequireSeatList(const protocol::Object& source, std::string_view key);

// Three playing cards or none. Any other text gives nothing.
std::optional<cards::Cards> ParseHand(std::string_view text);

}  // namespace skarnel::tablegame
