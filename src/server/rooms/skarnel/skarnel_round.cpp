/*
 * Keeps the hands, bids and tricks of one Skarnel round and refuses moves out of order. Everyone
 * bids first; then Play takes cards in turn until the trick is complete, and CollectTrick must
 * clear it before the next card is accepted. The trick's winner leads the next one.
 */
#include "server/rooms/skarnel/skarnel_round.h"

#include <algorithm>

#include "cards/scoring.h"
#include "server/refused.h"

namespace skarnel::server {
namespace {

// Play goes to the previous index, because the client mirrors the seats of a live table.
int SeatAfter(int seat, int plays) { return (seat + cards::kSeats - plays) % cards::kSeats; }

}  // namespace

SkarnelRound::SkarnelRound(const cards::Cards& deck, int leader) : m_turn(leader) {
  // Deals one card at a time by index, so seat 0 gets cards 0, 4, 8 and so on, whoever leads.
  for (std::size_t i = 0; i < deck.size(); ++i) m_seats[i % cards::kSeats].hand.push_back(deck[i]);
}

bool SkarnelRound::AllHaveBid() const {
  return std::ranges::all_of(m_seats, [](const Seat& seat) { return seat.bid.has_value(); });
}

void SkarnelRound::Bid(int seat, int tricks) {
  Require(!HasBid(seat), "You have already bid");
  m_seats[seat].bid = tricks;
}

cards::Card SkarnelRound::Play(int seat, const cards::Card& wanted) {
  Require(seat == m_turn && AllHaveBid() && !IsTrickComplete(), "It is not your turn");
  cards::Cards& hand = m_seats[seat].hand;
  const std::optional<std::size_t> position = cards::FindCard(hand, wanted);
  Require(position.has_value(), "You do not hold that card");
  // LegalCards gives positions in the hand, so the position is looked up and not the card.
  Require(std::ranges::count(cards::LegalCards(hand, m_trick), *position) > 0, "You may not play that card");

  // Copied into the trick before the erase, which shifts the later cards.
  m_trick.push_back(hand[*position]);
  hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(*position));
  m_turn = SeatAfter(m_turn, 1);
  return m_trick.back();
}

int SkarnelRound::CollectTrick() {
  // After four plays the turn is back with the leader.
  m_turn = SeatAfter(m_turn, static_cast<int>(cards::TrickWinner(m_trick)));
  ++m_seats[m_turn].tricks;
  m_trick.clear();
  return m_turn;
}

float SkarnelRound::Points(int seat) const {
  // Throws if the seat does not exist or has not bid.
  return cards::RoundPoints(m_seats.at(seat).bid.value(), m_seats[seat].tricks);
}

}  // namespace skarnel::server
