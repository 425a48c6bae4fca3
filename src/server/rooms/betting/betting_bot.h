#pragma once

#include "server/chance.h"
#include "server/rooms/betting/betting_hand.h"

// How a bot plays. It goes by its own cards, and only once it has seen them.
namespace skarnel::server::betting_bot {

enum class Move { kSee, kPack, kBet, kRaise, kShow, kSideShow };

// Always a legal move that its chips cover.
Move ChooseMove(const BettingHand& hand, int seat, int chips, Chance& chance);
bool AcceptsSideShow(const BettingHand& hand, int seat, Chance& chance);

}  // namespace skarnel::server::betting_bot
