/*
 * Keeps the cards of one Clash match and enforces its moves. OfferCards deals both sides an offer,
 * and Place puts one of those cards into a slot and drops the rest. When both offers are empty the
 * next may be dealt; an earlier call would overwrite an offer still in use. After the last turn
 * Rounds judges the columns.
 */
#include "server/rooms/clash/clash_match.h"

#include <algorithm>
#include <utility>

#include "server/refused.h"

namespace skarnel::server {

// There are as many turns as slots, each takes an offer for both seats, and cards not chosen never
// return to the deck.
static_assert(cards::kClashRounds + ClashMatch::kSeats * cards::kClashSlots * cards::kClashOffer <= 52,
              "one deck has to last a match");

// m_deck is declared before m_centre and so is filled first, which Draw relies on.
ClashMatch::ClashMatch(cards::Cards deck) : m_deck(std::move(deck)), m_centre(Draw(cards::kClashRounds)) {}

cards::Cards ClashMatch::Column(int seat, int round) const {
  cards::Cards column{m_centre.at(round)};
  // Each round owns two slots, for round 1 slot 1 and slot 1 + kClashRounds.
  for (const int slot : {round, round + cards::kClashRounds}) {
    if (const auto& card = m_sides.at(seat).slots.at(slot)) column.push_back(*card);
  }
  return column;
}

std::optional<int> ClashMatch::FreeSlot(int seat, int round) const {
  for (const int slot : {round, round + cards::kClashRounds}) {
    if (!m_sides.at(seat).slots.at(slot)) return slot;
  }
  return std::nullopt;
}

bool ClashMatch::IsTurnOver() const {
  // Also true before the first offer, which is why IsOver counts the turns as well.
  return std::ranges::all_of(m_sides, [](const Side& side) { return side.offer.empty(); });
}

void ClashMatch::OfferCards() {
  ++m_turns;
  for (Side& side : m_sides) side.offer = Draw(cards::kClashOffer);
}

cards::Card ClashMatch::Place(int seat, int slot, const cards::Card& card) {
  Side& side = m_sides.at(seat);
  // All checks come before the first change, so a refused move leaves the match as it was.
  Require(!side.offer.empty(), "It is not your turn");
  Require(slot >= 0 && slot < cards::kClashSlots, "A slot is 0 to 5");
  Require(!side.slots[slot], "That slot is taken");
  const std::optional<std::size_t> offered = cards::FindCard(side.offer, card);
  Require(offered.has_value(), "That card was not offered");
  side.slots[slot] = side.offer[*offered];
  // The empty offer marks the seat as done, so a second card in the same turn is refused.
  side.offer.clear();
  return *side.slots[slot];
}

std::array<cards::ClashRound, cards::kClashRounds> ClashMatch::Rounds(int seat) const {
  std::array<cards::ClashRound, cards::kClashRounds> rounds;
  for (int round = 0; round < cards::kClashRounds; ++round) {
    rounds[round] = cards::JudgeClashRound(Column(seat, round), Column(1 - seat, round));
  }
  return rounds;
}

cards::Cards ClashMatch::Draw(int count) {
  // Cards come off the end of the deck. The count must not exceed what is left, since the
  // iterators would then point before its start.
  cards::Cards drawn(m_deck.end() - count, m_deck.end());
  m_deck.erase(m_deck.end() - count, m_deck.end());
  return drawn;
}

}  // namespace skarnel::server
