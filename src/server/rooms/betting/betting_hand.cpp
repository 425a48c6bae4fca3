/*
 * Keeps the pot, the stake and the seats of one hand, and works out turn order and legal bets from
 * them.
 */
#include "server/rooms/betting/betting_hand.h"

#include <algorithm>

namespace skarnel::server {

// Deals three cards in a row to each seat: the first gets deck cards 0 to 2, the next 3 to 5. A
// deck that is too short throws.
BettingHand::BettingHand(const std::vector<int>& seats, const cards::Cards& deck) : m_stake(kBoot), m_blindBets(1) {
  std::size_t next = 0;
  for (const int seat : seats) {
    for (int card = 0; card < 3; ++card) m_seats.at(seat).cards.push_back(deck.at(next++));
    m_pot += kBoot;
  }
}

std::vector<int> BettingHand::InAfter(int seat) const {
  std::vector<int> seats;
  for (int steps = 1; steps <= kSeats; ++steps) {
    // Play runs towards lower seat numbers and wraps from 0 to the highest. The last step comes
    // back to the seat itself.
    const int other = (seat + kSeats - steps) % kSeats;
    if (At(other).IsIn()) seats.push_back(other);
  }
  return seats;
}

int BettingHand::LastToActBefore(int seat) const {
  std::vector<int> others = InAfter(seat);
  std::erase(others, seat);
  // Throws if nobody else is in, so callers check CountIn first.
  return others.at(others.size() - 1);
}

bool BettingHand::IsLegalBet(int seat, int chips) const {
  return chips == Owed(seat) || (chips == 2 * Owed(seat) && CanRaise(seat));
}

bool BettingHand::CanAskSideShow(int seat) const {
  return CountIn() > 2 && At(seat).hasSeen && At(LastToActBefore(seat)).hasSeen;
}

// The stake is kept at the blind price: a seen player's 600 makes it 300, so blind players then
// owe 300 and seen ones 600.
void BettingHand::Bet(int seat, int chips) {
  Seat& bettor = m_seats.at(seat);
  m_pot += chips;
  // Capped, so that what a seen player owes stays within the limit too.
  m_stake = std::min(bettor.hasSeen ? chips / 2 : chips, kChaalLimit / 2);
  if (!bettor.hasSeen) {
    ++bettor.blindBets;
    ++m_blindBets;
  }
}

int BettingHand::BestOf(const std::vector<int>& seats) const {
  int best = seats.at(0);
  for (const int seat : seats) {
    if (std::is_gt(cards::CompareHands(At(seat).cards, At(best).cards))) best = seat;
  }
  return best;
}

}  // namespace skarnel::server
