/*
 * Reads one server message into a TableEvent. The action comes first, because it decides which
 * arguments ReadArguments asks for, and the table follows for everything but a dismissal. Fields
 * that an action does not carry keep their defaults, so a reader has to look at the action before
 * using pos, index or player.
 */
#include "tablegame/records/table_event.h"

#include <fmt/format.h>

#include "tablegame/records/fields.h"

namespace skarnel::tablegame {
namespace {

using Commands = protocol::TableGameCommands;

Player RequirePlayer(const protocol::Object& params, std::string_view key = "player") {
  return Player::parseServerObject(params.RequireObject(key));
}

TableLimits RequireLimits(const protocol::Object& params) {
  // The values meet the fields of TableLimits by position, and four of them are ints. If the order
  // changes in the struct it must change here too, or the code still compiles with the limits
  // exchanged.
  return {params.RequireText("gameMode"), RequireChips(params, "boot"), RequireChips(params, "blindLimit"),
          RequireChips(params, "chaalLimit"), RequireChips(params, "potLimit")};
}

void ReadArguments(const protocol::Object& params, TableEvent& event) {
  switch (event.action) {
    case Commands::ON_DISMISSED: event.reason = params.RequireInt("reason"); return;
    case Commands::ON_INIT_TABLE: event.limits = RequireLimits(params); return;
    case Commands::ON_PLAYER_JOINED:
      event.player = RequirePlayer(params);
      event.pos = RequireSeat(params, "pos");
      return;
    case Commands::ON_PLAYER_LEFT:
      event.pos = RequireSeat(params, "pos");
      event.left = params.RequireBool("left");
      return;
    case Commands::ON_GAME_STARTED:
    case Commands::ON_PLAY_TURN:
    case Commands::ON_END_GAME:
    // These four have no arguments of their own; the caller still reads their table.
    case Commands::ON_SIDE_SHOW_REQUEST: return;
    case Commands::ON_STATE_UPDATE:
    case Commands::ON_SEE_CARDS:
    case Commands::ON_END_TURN:
    case Commands::ON_TIP:
    case Commands::ON_CHIPS_CHANGED: event.player = RequirePlayer(params); return;
    case Commands::ON_SIDE_SHOW_RESPONSE:
      for (const protocol::Object& entry : params.RequireArray("players").Objects()) {
        event.players.push_back(Player::parseServerObject(entry));
      }
      return;
    // A gift carries what an emoji does and a receiver besides, so it goes on into the next case
    // for the player and the index.
    case Commands::ON_GIFT: event.receiver = RequirePlayer(params, "receiver"); [[fallthrough]];
    case Commands::ON_EMOJI:
      event.player = RequirePlayer(params);
      event.index = params.RequireInt("index");
      return;
  }
  // Each case above returns, so this is reached only by an action that the switch does not list.
  throw protocol::MalformedMessage(fmt::format("the table has no action {}", static_cast<int>(event.action)));
}

}  // namespace

TableEvent TableEvent::parseServerObject(const protocol::Object& params) {
  TableEvent event;
  // The cast lets any number through; ReadArguments is what refuses an unknown one.
  event.action = static_cast<Commands::HANDLE>(params.RequireInt("action"));
  ReadArguments(params, event);
  if (event.action != Commands::ON_DISMISSED) event.table = Table::parseServerObject(params.RequireObject("table"));
  return event;
}

}  // namespace skarnel::tablegame
