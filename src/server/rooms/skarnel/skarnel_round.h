#pragma once

#include <array>
#include <optional>

#include "cards/card.h"
#include "cards/trick_rules.h"

namespace skarnel::server {

// One round from the deal to the last trick. It knows seats and cards, but no players, messages or time.
// A move against the rules throws Refused and changes nothing.
class SkarnelRound {
 public:
  SkarnelRound(const cards::Cards& deck, int leader);

  const cards::Cards& Hand(int seat) const { return m_seats.at(seat).hand; }
  const cards::Cards& Trick() const { return m_trick; }
  int Turn() const { return m_turn; }

  bool HasBid(int seat) const { return m_seats.at(seat).bid.has_value(); }
  bool AllHaveBid() const;
  void Bid(int seat, int tricks);

  // Gives the card as it was dealt, whatever picture path `wanted` came with.
  cards::Card Play(int seat, const cards::Card& wanted);
  bool IsTrickComplete() const { return m_trick.size() == cards::kSeats; }
  // Gives the winner's seat, which leads next.
  int CollectTrick();

  bool IsOver() const { return m_trick.empty() && Hand(m_turn).empty(); }
  float Points(int seat) const;

 private:
  struct Seat {
    cards::Cards hand;
    std::optional<int> bid;
    int tricks = 0;
  };

  std::array<Seat, cards::kSeats> m_seats;
  cards::Cards m_trick;
  int m_turn;
};

}  // namespace skarnel::server
