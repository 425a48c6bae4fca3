#pragma once

#include <array>

#include "cards/card.h"

// Clash: two players each build a three-card hand on every one of three centre cards. Each such column is a round.
// Everything here is seen from one player's side.
namespace skarnel::cards {

inline constexpr int kClashRounds = 3;
// Slots r and r + 3 belong to round r.
inline constexpr int kClashSlots = 6;
// The cards to choose from in each turn.
inline constexpr int kClashOffer = 4;
inline constexpr int kClashBoot = 500;
inline constexpr int kClashRoundBonus = 1;
inline constexpr int kClashPerfectBonus = 3;
// A trail's points; no hand scores more.
inline constexpr int kClashBestHandPoints = 10;
// The most that one match can cost its loser: every round lost with nothing against the best hand.
inline constexpr int kClashWorstLoss =
    (kClashRounds * (kClashBestHandPoints + kClashRoundBonus) + kClashPerfectBonus) * kClashBoot;

enum class ClashOutcome { kTied = -1, kLost = 0, kWon = 1 };

struct ClashPoints {
  int mine = 0;
  int theirs = 0;

  bool operator==(const ClashPoints&) const = default;
};

struct ClashRound {
  ClashOutcome outcome = ClashOutcome::kTied;
  ClashPoints points;
};

// A match's score, with the steps that lead to it.
struct ClashScore {
  std::array<ClashPoints, kClashRounds> rounds;  // With the winner's bonus.
  ClashPoints sum;
  ClashOutcome perfect = ClashOutcome::kTied;  // Tied unless one side won every round.
  ClashPoints total;                           // With the perfect bonus.
  int net = 0;
  int prize = 0;  // Negative for a loss.
};

// From 0 for a high card to 10 for a trail.
int ClashHandPoints(Cards hand);
ClashRound JudgeClashRound(const Cards& mine, const Cards& theirs);
ClashScore ScoreClash(const std::array<ClashRound, kClashRounds>& rounds, int boot);

}  // namespace skarnel::cards
