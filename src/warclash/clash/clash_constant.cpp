/*
 * Turns the Clash room's messages into plain records: players, tables with their seats and cards,
 * and the results of a match. ParseResults reads the results text round by round through
 * ParseRound, while NumberAt and WholeNumber answer anything but a whole number with a
 * MalformedMessage. One bad round therefore rejects the results as a whole, and the caller gets no
 * partly filled map.
 */
#include "warclash/clash/clash_constant.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "cards/clash_rules.h"
#include "foundation/connection/constant.h"
#include "foundation/records/json.h"
#include "protocol/lines.h"

namespace skarnel::clash {
namespace {

using Key = ClashConstant::ClashWinnerkey;
using protocol::MalformedMessage;

// Far beyond any real hand, and small enough that no prize overflows.
constexpr int kMostPoints = 10000;

int WholeNumber(std::string_view text) {
  const std::optional<int> number = ParseNumber<int>(text);
  if (!number) throw MalformedMessage("the results hold something else in place of a whole number");
  return *number;
}

// A number and a text that holds one read alike.
int NumberAt(const protocol::Object& source, const char* key) {
  if (!source.Has(key)) throw MalformedMessage(fmt::format("the results lack a {}", key));
  return WholeNumber(TextForm(source.AsJson().at(key)));
}

ClashConstant::ClashWinner ParseRound(const protocol::Object& round) {
  ClashConstant::ClashWinner parsed{.iWinner = NumberAt(round, Key::Winner)};
  const protocol::Object details = round.RequireObject(Key::details);
  for (const auto& entry : details.AsJson().items()) {
    const protocol::Object detail = details.RequireObject(entry.key());
    const int value = NumberAt(detail, Key::value);
    // The limits themselves pass: 10000 is accepted, and 10001 is not.
    if (value < -kMostPoints || value > kMostPoints) throw MalformedMessage("a hand's points are out of range");
    // The entry's key is a local id written as text, such as "42", and becomes the number by which
    // the detail is later looked up.
    parsed.dicDetails[WholeNumber(entry.key())] = {detail.RequireText(Key::hand), value};
  }
  return parsed;
}

}  // namespace

std::optional<cards::Cards> ClashConstant::GetCards(const protocol::Object& source, std::string_view cardKey) {
  std::optional<cards::Cards> parsed = Constant::GetCards(source, cardKey);
  if (!parsed) spdlog::info(" GetCards data :  , cardKey : {}", cardKey);
  return parsed;
}

ClashConstant::Player ClashConstant::Player::parseServerObject(const protocol::Object& source) {
  // The keys cross over: the message's lid becomes id, and its id becomes sid. The placed card and
  // its index are not read here, and keep their defaults until the caller sets them.
  return {.id = source.GetInt("lid"),
          .sid = source.GetInt("id"),
          .name = source.GetText("name"),
          .avatarIndex = source.GetInt("avatarIndex"),
          .pot = source.GetInt("pot"),
          .cards = GetCards(source, "cards")};
}

ClashConstant::Table ClashConstant::Table::parseServerObject(const protocol::Object& source) {
  Table table{.id = source.GetInt("id"), .state = source.GetInt("state"), .cards = GetCards(source, "cards")};
  const protocol::Array players = source.GetArray("players");
  for (int i = 0; i < players.Size(); ++i) {
    std::optional<Player>& slot = table.slots.emplace_back();
    // A null entry stays behind as an empty slot, so the players after it keep their positions.
    if (!players.IsNull(i)) slot = Player::parseServerObject(players.GetObject(i));
  }
  return table;
}

const ClashConstant::Player* ClashConstant::Table::getPlayer(int lid) const {
  for (const std::optional<Player>& slot : slots) {
    // The pointer leads into the table's own slots, so it must not be kept longer than the table.
    if (slot && slot->id == lid) return &*slot;
  }
  return nullptr;
}

ClashConstant::Results ClashConstant::ParseResults(std::string_view text) {
  const protocol::Object source = protocol::ParseLine(text);
  Results results;
  for (int round = 0; round < cards::kClashRounds; ++round) {
    results[round] = ParseRound(source.RequireObject(std::to_string(round)));
  }
  return results;
}

}  // namespace skarnel::clash
