/*
 * Builds the controller's list of seated players, either from a Table already parsed or straight
 * from the server's "tableState". Both ways walk the server seats in order and skip the empty
 * ones, so a player's index in the list is not his seat; `pos` holds that.
 */
#include "tablegame/records/start_game.h"

#include "tablegame/records/fields.h"

namespace skarnel::tablegame {
namespace {

Status RequireStatus(const protocol::Object& source) {
  // Casting before the check is sound, because an enum class has int beneath it and can hold any
  // int.
  const auto status = static_cast<Status>(source.RequireInt("status"));
  if (status < Status::kBlind || status > Status::kPacked) throw protocol::MalformedMessage("unknown \"status\"");
  return status;
}

}  // namespace

StartGame::Players StartGame::Players::From(const Player& player, int pos, int localId) {
  return {.pId = player.id,
          .pos = pos,
          .isMe = player.isMe(localId),
          .isDealer = player.isDealer,
          .name = player.name,
          .avatarIndex = player.avatar,
          .pot = player.pot,
          .status = player.GetStatus(),
          .isSpectator = player.isSpectator,
          .cards = player.cards};
}

StartGame StartGame::From(const Table& table, int localId) {
  StartGame game;
  game.dealer = table.dealer;
  for (int pos = 0; pos < kSeats; ++pos) {
    // With only seats 0 and 3 taken, the list has two entries, whose `pos` is 0 and 3.
    if (const Player* player = table.PlayerAt(pos)) game.players.push_back(Players::From(*player, pos, localId));
  }
  return game;
}

// Here the dealer mark follows from the "dealer" seat, and with kNoSeat nobody gets it; From
// copies the mark from each Player instead.
StartGame StartGame::FromTableState(const protocol::Object& tableState, int localId) {
  StartGame game;
  game.dealer = RequireSeatOrNone(tableState, "dealer");
  const protocol::Array entries = RequireSeatList(tableState, "players");
  for (int pos = 0; pos < kSeats; ++pos) {
    if (entries.IsNull(pos)) continue;
    const protocol::Object entry = entries.GetObject(pos);
    Players& player = game.players.emplace_back();
    player.pId = entry.RequireInt("lid");
    player.pos = pos;
    player.isMe = player.pId == localId;
    player.isDealer = game.dealer == pos;
    player.name = entry.RequireText("name");
    player.avatarIndex = entry.RequireInt("avatarIndex");
    player.pot = RequireChips(entry, "pot");
    player.status = RequireStatus(entry);
    player.isSpectator = entry.RequireBool("isSpectator");
    // Unreadable cards become an empty hand here, whereas Player::parseServerObject throws.
    player.cards = ParseHand(entry.GetText("cards")).value_or(cards::Cards());
  }
  return game;
}

}  // namespace skarnel::tablegame
