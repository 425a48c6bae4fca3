#pragma once

#include <array>
#include <vector>

#include "cards/card.h"
#include "protocol/table_game_commands.h"

namespace skarnel::server {

// The cards and the bets of one hand, by seat. It knows no players, wallets or time.
class BettingHand {
 public:
  static constexpr int kSeats = protocol::TableGameCommands::kSeatCount;
  static constexpr int kBoot = 150;
  static constexpr int kBlindLimit = 4;
  static constexpr int kChaalLimit = 19200;
  static constexpr int kPotLimit = 50000;

  struct Seat {
    cards::Cards cards;  // None for a seat that was not dealt in, or whose player has left.
    bool hasSeen = false;
    bool hasPacked = false;
    int blindBets = 0;

    bool IsDealt() const { return !cards.empty(); }
    bool IsIn() const { return IsDealt() && !hasPacked; }
  };

  // No hand at all.
  BettingHand() = default;
  // Each of the seats has paid the boot.
  BettingHand(const std::vector<int>& seats, const cards::Cards& deck);

  const Seat& At(int seat) const { return m_seats.at(seat); }
  int Pot() const { return m_pot; }
  int Stake() const { return m_stake; }
  // The boot counts as the first.
  int BlindBets() const { return m_blindBets; }
  bool IsAtPotLimit() const { return m_pot >= kPotLimit; }

  // The seats that are still in, in the order in which they play after `seat`; that one comes last.
  std::vector<int> InAfter(int seat) const;
  int CountIn() const { return static_cast<int>(InAfter(0).size()); }
  // Whom a side show is asked of.
  int LastToActBefore(int seat) const;

  int Owed(int seat) const { return At(seat).hasSeen ? 2 * m_stake : m_stake; }
  bool CanRaise(int seat) const { return 2 * Owed(seat) <= kChaalLimit; }
  bool IsLegalBet(int seat, int chips) const;
  bool CanAskSideShow(int seat) const;
  bool MustSee(int seat) const { return !At(seat).hasSeen && At(seat).blindBets >= kBlindLimit; }

  void Bet(int seat, int chips);
  void See(int seat) { m_seats.at(seat).hasSeen = true; }
  void Pack(int seat) { m_seats.at(seat).hasPacked = true; }
  // What the leaver has bet stays in the pot.
  void Vacate(int seat) { m_seats.at(seat) = {}; }

  // Of equal hands, the first in the list.
  int BestOf(const std::vector<int>& seats) const;

 private:
  std::array<Seat, kSeats> m_seats;
  int m_pot = 0;
  int m_stake = 0;
  int m_blindBets = 0;
};

}  // namespace skarnel::server
