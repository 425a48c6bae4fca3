#pragma once

#include <vector>

#include "cards/card.h"
#include "cards/ordering.h"

// Bids and points of Skarnel.
namespace skarnel::cards {

inline constexpr int kRoundsPerGame = 5;
inline constexpr int kMinBid = 1;
inline constexpr int kMaxBid = 8;  // For people; a computer opponent may bid more.

// The tricks that a hand should take; may be 0. Behind SK_CardDeckManager::GetHands.
int BidEstimate(const Cards& hand);
// The estimate, but at least kMinBid. Behind SK_Player::ShowHands.
int OpponentBid(const Cards& hand);
// The estimate within kMinBid and kMaxBid. Behind SK_MakeBidScreen::HintButtonTap.
int SuggestedBid(const Cards& hand);

// The bid and a tenth for each trick over it, or minus the bid. Behind SK_Player::CalculateRoundPoint.
float RoundPoints(int bid, int tricks);
// The sum, rounded to one decimal. Behind SK_Player::GetTotalPoints.
float TotalPoints(const std::vector<float>& rounds);

// The seats from first to last; no rank is shared. Behind SK_ShowScoreBoardScreen::CheckGameWinner.
Positions Ranking(const std::vector<float>& totals);

}  // namespace skarnel::cards
