#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "protocol/object.h"
#include "protocol/war_commands.h"

namespace skarnel::war {

// War's numbers, and the records that are read from the server's objects. A key that is absent, or a text that does not
// parse, reads as zero or empty; a value of the wrong type throws protocol::MalformedMessage.
struct WarConstant {
  using IN_GAME_COMMANDS = protocol::WarCommands;

  // The side that the player bets on.
  enum PLAYER_TYPE : int { NONE, RED, BLACK };

  using Numbers = std::map<std::string, int, std::less<>>;

  struct Player {
    int id = 0;   // Chosen by the player's own client.
    int sid = 0;  // Given by the server.
    std::string name;
    int avatarIndex = 0;
    int pot = 0;
    int prize = 0;
    bool leader = false;
    Numbers bets;  // By prop.

    static Player parseServerObject(const protocol::Object& source);
    bool isMe(int lid) const { return id == lid; }
  };

  struct Table {
    int id = 0;
    int state = 0;  // A protocol::WarState.
    int pin = 0;
    int redAvatar = 0;
    int blueAvatar = 0;  // The black side's.
    int minBet = 0;
    int maxBet = 0;
    int next = 0;  // Milliseconds until the state changes.
    cards::Cards redCards;
    cards::Cards blackCards;
    Numbers bets;  // Everyone's together.
    std::vector<std::optional<Player>> slots;
    Numbers results;  // "team" and "level".

    static Table parseServerObject(const protocol::Object& source);
    // Both are null when there is no such player.
    const Player* getPlayer(int iID) const;
    const Player* getLeader(std::string_view opt) const;
  };

  static cards::Cards GetCards(const protocol::Object& source, std::string_view cardKey);
};

// What lies on the prop; never below 0.
int ChipsOn(const WarConstant::Numbers& bets, std::string_view prop);

// For a player who has not chosen.
WarConstant::PLAYER_TYPE DrawSide();

}  // namespace skarnel::war
