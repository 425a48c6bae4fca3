/*
 * Builds the messages that tell clients about the betting table. Describe covers one player and
 * DescribeTable all seats with the state of the hand; Event wraps the latter with an action and,
 * if given, a player. Cards stay out unless a caller asks for them, so an event can be broadcast
 * without giving a hand away.
 */
#include <algorithm>
#include <optional>

#include "server/rooms/betting/betting_table.h"

namespace skarnel::server {
namespace {

int StatusOf(const BettingHand::Seat& seat) {
  // Packing outranks seeing: a player who has looked and then packed is 2, not 1.
  if (seat.hasPacked) return 2;
  return seat.hasSeen ? 1 : 0;
}

}  // namespace

protocol::Object BettingTable::Describe(const Player& player, bool withCards) const {
  // Someone who sat down during a hand has a seat that was not dealt in. Such a player is a
  // spectator, and never the dealer, even in the seat that m_dealer names.
  const BettingHand::Seat& seat = m_hand.At(player.Seat());
  return Identity(player)
      .Put("pot", player.Chips())
      .Put("isDealer", seat.IsDealt() && player.Seat() == m_dealer)
      .Put("isSpectator", !seat.IsDealt())
      .Put("isWinner", player.Seat() == m_winner)
      .Put("hasSeen", seat.hasSeen)
      .Put("hasPacked", seat.hasPacked)
      .Put("status", StatusOf(seat))
      .Put("cards", withCards ? cards::ToText(seat.cards) : "[]");
}

protocol::Object BettingTable::DescribeTable(const std::vector<int>& shownSeats) const {
  // The index is the seat number, so a free seat stays as an empty entry instead of moving the
  // later ones up.
  std::vector<std::optional<protocol::Object>> players(SeatCount());
  for (const Player* player : Players()) {
    players[player->Seat()] = Describe(*player, std::ranges::count(shownSeats, player->Seat()) > 0);
  }
  // m_turn keeps its value after a turn is over, so the phase decides whether it counts. The
  // player may also have left the seat, and then no turn is reported.
  const bool isTurn = m_phase == Phase::kTurn && At(m_turn) != nullptr;
  const bool isSideShow = m_phase == Phase::kSideShowAsked || m_phase == Phase::kSideShowAnswered;
  const int turn = isTurn ? m_turn : -1;
  // During a side show playerTurn is the seat that was asked, not the one asking. Between hands
  // pot and stake read 0, though m_hand still holds the finished hand.
  return {{"id", Id()},
          {"players", players},
          {"isActive", IsHandRunning()},
          {"isDealing", m_phase == Phase::kDealing},
          {"sideShowOngoing", isSideShow},
          {"dealer", m_dealer},
          {"playerTurn", isSideShow ? m_asked : turn},
          {"pot", IsHandRunning() ? m_hand.Pot() : 0},
          {"stake", IsHandRunning() ? m_hand.Stake() : 0},
          {"bet", isTurn ? m_hand.Owed(m_turn) : 0},
          {"blind", m_hand.BlindBets()}};
}

protocol::Object BettingTable::Event(Wire::HANDLE action) const {
  return {{"action", action}, {"table", DescribeTable()}};
}

protocol::Object BettingTable::Event(Wire::HANDLE action, const Player& player) const {
  return Event(action).Put("player", Describe(player));
}

void BettingTable::Welcome(const Player& player) const {
  // A newcomer gets the table without cards, first as the reply to being ready and then again with
  // the limits of the game.
  Send(player, {{"tableState", DescribeTable()}}, protocol::ON_PLAYER_READY_ACK);
  Send(player, Event(Wire::ON_INIT_TABLE)
                   .Put("gameMode", "Classic")
                   .Put("boot", BettingHand::kBoot)
                   .Put("blindLimit", BettingHand::kBlindLimit)
                   .Put("chaalLimit", BettingHand::kChaalLimit)
                   .Put("potLimit", BettingHand::kPotLimit));
}

void BettingTable::AnnounceArrival(const Player& player) const {
  Broadcast(Event(Wire::ON_PLAYER_JOINED, player).Put("pos", player.Seat()), &player);
}

}  // namespace skarnel::server
