#pragma once

#include "server/rooms/clash/clash_match.h"

namespace skarnel::server {

struct ClashMove {
  int slot = 0;
  cards::Card card;
};

// The offered card and the slot that add most to what the seat can expect. It looks only at the seat's own cards.
ClashMove SensibleMove(const ClashMatch& match, int seat);

}  // namespace skarnel::server
