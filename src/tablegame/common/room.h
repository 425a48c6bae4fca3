#pragma once

#include <string>

#include "foundation/connection/connector.h"
#include "protocol/table_game_commands.h"

// How the table's scripts speak to the server and to the analytics.
namespace skarnel::tablegame {

using Commands = protocol::TableGameCommands;

void Send(Commands::SEND command, const Connector::Entries<int>& values = {});
// Publishes the topic with the player's and the room's id.
void Track(const std::string& topic);
// True, with an alert, while the local player has no seat.
bool RefuseSpectator();

}  // namespace skarnel::tablegame
