#pragma once

// The time that the client's animations need, in seconds.
namespace skarnel::server::betting_pauses {

inline constexpr double kBeforeFirstHand = 3;
// The pot appears 1.6 s into the deal.
inline constexpr double kDeal = 2.2;
// The ring's 10 s, and a little for the way there and back. The same for answering a side show.
inline constexpr double kTurn = 10.5;
// The buttons take 0.6 s to leave.
inline constexpr double kAfterTurn = 0.8;
inline constexpr double kAfterRefusal = 1.5;
inline constexpr double kVersusIntro = 3.5;
inline constexpr double kLoserPacks = 1.3;
// The table is tidied 6 s after a hand's end.
inline constexpr double kBetweenHands = 7.5;

}  // namespace skarnel::server::betting_pauses
