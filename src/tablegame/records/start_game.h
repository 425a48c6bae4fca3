#pragma once

#include <string>
#include <vector>

#include "cards/card.h"
#include "protocol/object.h"
#include "tablegame/records/table.h"

namespace skarnel::tablegame {

// The controller's copy of the seated players.
struct StartGame {
  struct Players {
    // His local id, and his seat on the server.
    int pId = 0;
    int pos = 0;
    bool isMe = false;
    bool isDealer = false;
    std::string name;
    int avatarIndex = 0;
    int pot = 0;
    Status status = Status::kBlind;
    bool isSpectator = false;
    cards::Cards cards;

    static Players From(const Player& player, int pos, int localId);
  };

  int dealer = kNoSeat;
  // In seat order.
  std::vector<Players> players;

  static StartGame From(const Table& table, int localId);
  // From the "tableState" of the ready acknowledgement. Throws protocol::MalformedMessage.
  static StartGame FromTableState(const protocol::Object& tableState, int localId);
};

}  // namespace skarnel::tablegame
