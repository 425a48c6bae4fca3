/*
 * Turns the server's objects into the records that the war screens read, and answers small
 * questions about bets and players. The parse functions take plain fields straight from the
 * object, while cards and the maps of numbers arrive as text and are parsed a second time. Later
 * lookups work on the finished records alone and change nothing in them.
 */
#include "warclash/war/war_constant.h"

#include <algorithm>

#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "foundation/records/json.h"
#include "protocol/lines.h"

namespace skarnel::war {
namespace {

// The field holds text that is itself an object, so it is parsed here on its own. An entry that is
// no whole number stays in the map as 0.
WarConstant::Numbers GetNumbers(const protocol::Object& source, std::string_view key) {
  const std::string text = source.GetText(key);
  protocol::Object members;
  try {
    members = protocol::ParseLine(text);
  } catch (const protocol::MalformedMessage&) {
    // Text that cannot be parsed costs only this map: the rest of the record is still read, and
    // ChipsOn then gives 0 for every prop.
    return {};
  }
  WarConstant::Numbers numbers;
  // A number and a text that holds one read alike.
  for (const auto& [name, value] : members.AsJson().items()) {
    numbers[name] = ParseNumber<int>(TextForm(value)).value_or(0);
  }
  return numbers;
}

}  // namespace

cards::Cards WarConstant::GetCards(const protocol::Object& source, std::string_view cardKey) {
  return cards::ParseCards(source.GetText(cardKey)).value_or(cards::Cards());
}

WarConstant::Player WarConstant::Player::parseServerObject(const protocol::Object& source) {
  // The two ids cross over here: the server's "lid" becomes id, which isMe and getPlayer compare,
  // and its "id" becomes sid.
  return {.id = source.GetInt("lid"),
          .sid = source.GetInt("id"),
          .name = source.GetText("name"),
          .avatarIndex = source.GetInt("avatarIndex"),
          .pot = source.GetInt("pot"),
          .prize = source.GetInt("prize"),
          .leader = source.GetBool("leader"),
          .bets = GetNumbers(source, "bets")};
}

WarConstant::Table WarConstant::Table::parseServerObject(const protocol::Object& source) {
  Table table{.id = source.GetInt("id"),
              .state = source.GetInt("state"),
              .pin = source.GetInt("pin"),
              .redAvatar = source.GetInt("redAvatar"),
              .blueAvatar = source.GetInt("blueAvatar"),
              .minBet = source.GetInt("minBet"),
              .maxBet = source.GetInt("maxBet"),
              .next = source.GetInt("next"),
              .redCards = GetCards(source, "redCards"),
              .blackCards = GetCards(source, "blackCards"),
              .bets = GetNumbers(source, "bets"),
              .results = GetNumbers(source, "results")};
  const protocol::Array players = source.GetArray("players");
  for (int i = 0; i < players.Size(); ++i) {
    // A null entry still takes up a slot, so a player's index in slots equals his index in the
    // server's array. Readers must therefore test each slot before using it.
    std::optional<Player>& slot = table.slots.emplace_back();
    if (!players.IsNull(i)) slot = Player::parseServerObject(players.GetObject(i));
  }
  return table;
}

const WarConstant::Player* WarConstant::Table::getPlayer(int iID) const {
  for (const std::optional<Player>& player : slots) {
    // The pointer leads into slots and is good only as long as this table lives and slots is not
    // changed.
    if (player && player->id == iID) return &*player;
  }
  return nullptr;
}

const WarConstant::Player* WarConstant::Table::getLeader(std::string_view opt) const {
  for (const std::optional<Player>& player : slots) {
    // The leader flag alone is not enough: a leader with no chips on this prop is passed over.
    if (player && player->leader && ChipsOn(player->bets, opt) > 0) return &*player;
  }
  return nullptr;
}

int ChipsOn(const WarConstant::Numbers& bets, std::string_view prop) {
  const auto found = bets.find(prop);
  // A prop without an entry and one with a negative number both count as 0.
  return found != bets.end() ? std::max(found->second, 0) : 0;
}

WarConstant::PLAYER_TYPE DrawSide() {
  return Shared<Random>().Range(0, 100) > 50 ? WarConstant::RED : WarConstant::BLACK;
}

}  // namespace skarnel::war
