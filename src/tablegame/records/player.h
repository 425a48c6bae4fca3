#pragma once

#include <string>

#include "cards/card.h"
#include "protocol/object.h"

namespace skarnel::tablegame {

enum class Status { kBlind = 0, kSeen = 1, kPacked = 2 };

// One seated player as the server reports him.
struct Player {
  // The number that his client drew and sent when it became ready; `sid` is the server's own.
  int id = 0;
  int sid = 0;
  std::string name;
  int avatar = 0;
  // His chips.
  int pot = 0;
  bool isDealer = false;
  bool isSpectator = false;
  bool isWinner = false;
  bool seen = false;
  bool packed = false;
  // Three, or none while the server keeps them to itself.
  cards::Cards cards;

  // Throws protocol::MalformedMessage.
  static Player parseServerObject(const protocol::Object& source);

  bool isMe(int lid) const { return id == lid; }
  bool IsInHand() const { return !isSpectator && !packed; }
  Status GetStatus() const { return packed ? Status::kPacked : seen ? Status::kSeen : Status::kBlind; }
};

}  // namespace skarnel::tablegame
