#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/object.h"
#include "protocol/table_game_commands.h"
#include "tablegame/records/table.h"

namespace skarnel::tablegame {

struct TableLimits {
  std::string gameMode;
  int boot = 0;
  int blindLimit = 0;
  int chaalLimit = 0;
  int potLimit = 0;
};

// One event of the room, read whole before anything acts on it. Each action fills the fields that it has on the wire.
struct TableEvent {
  protocol::TableGameCommands::HANDLE action{};
  // Only a dismissal has none.
  std::optional<Table> table;
  Player player;
  Player receiver;
  std::vector<Player> players;
  TableLimits limits;
  int pos = kNoSeat;
  bool left = false;
  int index = 0;
  int reason = 0;

  // Throws protocol::MalformedMessage, also for an action that the room does not have.
  static TableEvent parseServerObject(const protocol::Object& params);
};

}  // namespace skarnel::tablegame
