#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "protocol/clash_commands.h"
#include "protocol/object.h"

namespace skarnel::clash {

// The records that are read from the Clash room's messages. The readers throw protocol::MalformedMessage.
struct ClashConstant {
  using IN_GAME_COMMANDS = protocol::ClashCommands;

  struct Player {
    int id = 0;   // Chosen by the player's own client.
    int sid = 0;  // Given by the server.
    std::string name;
    int avatarIndex = 0;
    int pot = 0;
    std::optional<cards::Cards> cards = cards::Cards();  // What a turn offers.
    // The card just placed, and its slot as that player sees it.
    std::optional<cards::Card> card;
    int index = -1;
    int score = 0;

    static Player parseServerObject(const protocol::Object& source);
    bool isMe(int lid) const { return id == lid; }
  };

  struct Table {
    int id = 0;
    int state = 0;
    std::vector<std::optional<Player>> slots;
    std::optional<cards::Cards> cards = cards::Cards();  // The centre cards.

    static Table parseServerObject(const protocol::Object& source);
    // Null for a stranger.
    const Player* getPlayer(int lid) const;
  };

  struct ClashDetail {
    std::string hands;
    int value = 0;
  };

  // One round as the server reports it.
  struct ClashWinner {
    int iWinner = -1;                       // A local id; negative for a tie.
    std::map<int, ClashDetail> dicDetails;  // By local id.
  };
  using Results = std::map<int, ClashWinner>;

  // One round as the local player sees it: side 1 is his own, side 0 the opponent's.
  struct WinnerData {
    int winner = -1;  // A side, or -1 for a tie.
    std::string hand1;
    int value1 = 0;
    std::string hand0;
    int value0 = 0;
  };
  using Rounds = std::map<int, WinnerData>;

  struct ClashWinnerkey {
    static constexpr const char* Winner = "winner";
    static constexpr const char* details = "details";
    static constexpr const char* hand = "hand";
    static constexpr const char* value = "value";
  };

  // The cards that travel as JSON text under the key; none without that text.
  static std::optional<cards::Cards> GetCards(const protocol::Object& source, std::string_view cardKey);
  static Results ParseResults(std::string_view text);
};

}  // namespace skarnel::clash
