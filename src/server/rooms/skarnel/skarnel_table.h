#pragma once

#include <optional>
#include <string>

#include "protocol/object.h"
#include "server/rooms/skarnel/skarnel_round.h"
#include "server/rooms/table.h"

namespace skarnel::server {

// Live Skarnel. People gather for a few seconds, bots take the other seats, and games of five rounds follow one
// another for as long as anyone stays.
class SkarnelTable : public Table {
 public:
  explicit SkarnelTable(TableSetup setup);

 private:
  enum class Phase { kGathering, kBidding, kTurn, kPause };

  bool TakesNewcomers() const override;
  void OnJoined(Player& player) override;
  void OnCommand(Player& player, int command, const protocol::Object& data) override;
  void OnLeft(Player& player) override;

  // The course of a game, in order.
  void StartGame();
  void AnnounceDealer(const cards::Cards& dealerCards);
  void Deal();
  void ScheduleBotBid(const Player& bot);
  void Bid(int seat, int tricks);
  void BidForTheRest();
  void StartTurn(double clientDelay);
  double BotDelay() const;
  void PlayForSeat();
  void Play(int seat, const cards::Card& card);
  void EndTrick();
  void EndRound();
  void NextRound();

  protocol::Object Describe(const Player& player) const;
  protocol::Object DescribeTable() const;
  // An action about one player; the other form also carries the table.
  protocol::Object Event(int action, const Player& player) const;
  protocol::Object TableEvent(int action, const Player& player) const;

  double m_openedAt;
  Phase m_phase = Phase::kGathering;
  double m_clientReadyAt = 0;  // When the clients will have shown the deal or the turn.
  int m_roundNumber = 1;
  int m_dealer = -1;
  std::optional<SkarnelRound> m_round;
  protocol::Array m_results;
};

}  // namespace skarnel::server
