#pragma once

// War: everyone bets on the red or the black hand.
namespace skarnel::cards {

// Also what a player needs to be seated, so the client can say so when the server sends him away.
inline constexpr int kWarMinBet = 20;

}  // namespace skarnel::cards
