#pragma once

#include "warclash/war/card_war_screen.h"
#include "widgets/layout.h"

// The pieces that MakeWarScene puts together.
namespace skarnel::war {

// Depths on the board. Chips count upwards from just above the cards.
inline constexpr int kCapsuleDepth = 1;
inline constexpr int kCardDepth = 2;
inline constexpr int kAboveChipsDepth = 900;

// The orders of the panels between the board and the corner buttons.
inline constexpr int kBannerOrder = 10;
inline constexpr int kWaitOrder = 20;
inline constexpr int kResultOrder = 30;
inline constexpr int kVersusOrder = 40;

// The two sides, with the status between them and the hand levels above.
void MakeBoard(Ref<Object> root, WarBaseScript& board, CardWarScreen& screen);
// All seats, and the bar with the player's chips.
void MakeSeats(Ref<Object> root, WarBaseScript& board, CardWarScreen& screen);
Ref<WarVsSCreenScript> MakeVersusScreen(Ref<Object> root);

// A hidden label that brings its dark capsule with it.
Ref<Label> MakeTag(Ref<Object> parent, std::string name, const TextStyle& style, Vec2 at, Vec2 size,
                   int depth = kCapsuleDepth);

}  // namespace skarnel::war
