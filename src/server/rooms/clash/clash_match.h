#pragma once

#include <array>
#include <optional>

#include "cards/clash_rules.h"

namespace skarnel::server {

// The cards of one match, and what may be done with them. Seats are 0 and 1.
class ClashMatch {
 public:
  static constexpr int kSeats = 2;

  explicit ClashMatch(cards::Cards deck);

  const cards::Cards& Centre() const { return m_centre; }
  // Empty once the seat has placed its card of this turn.
  const cards::Cards& Offer(int seat) const { return m_sides.at(seat).offer; }
  // The round's centre card with what the seat has put there so far.
  cards::Cards Column(int seat, int round) const;
  // The one nearer the centre first; none when the column is full.
  std::optional<int> FreeSlot(int seat, int round) const;
  bool IsTurnOver() const;
  bool IsOver() const { return m_turns == cards::kClashSlots && IsTurnOver(); }

  void OfferCards();
  // Refuses a move that is not allowed. Gives the card as it was dealt, whatever else the sender wrote into it.
  cards::Card Place(int seat, int slot, const cards::Card& card);
  // Of a match that is over, from the seat's side.
  std::array<cards::ClashRound, cards::kClashRounds> Rounds(int seat) const;

 private:
  struct Side {
    cards::Cards offer;
    std::array<std::optional<cards::Card>, cards::kClashSlots> slots;
  };

  cards::Cards Draw(int count);

  cards::Cards m_deck;
  cards::Cards m_centre;
  std::array<Side, kSeats> m_sides;
  int m_turns = 0;
};

}  // namespace skarnel::server
