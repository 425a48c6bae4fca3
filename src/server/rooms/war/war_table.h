#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/card.h"
#include "protocol/object.h"
#include "protocol/war_commands.h"
#include "server/rooms/table.h"

namespace skarnel::server {

// War. Everyone bets on the red or the black hand, and matches follow one another for as long as anyone stays.
class WarTable : public Table {
 public:
  explicit WarTable(TableSetup setup);

 private:
  using State = protocol::WarState;
  using Team = protocol::WarTeam;
  // Chips on each team.
  using Bets = std::array<int, 2>;

  struct Share {
    bool mayBet = false;
    Bets bets{};
  };

  void OnJoined(Player& player) override;
  void OnCommand(Player& player, int command, const protocol::Object& data) override;
  void OnLeft(Player& player) override;

  // The course of a match, in order.
  void PrepareMatch();
  void AdjustBots();
  Player& AddRichBot();
  void OpenBetting();
  void ScheduleBotBets(const Player& bot, int team);
  void Bet(Player& player, int team, int chips);
  void CloseBetting();
  void Deal();
  void AwaitReveal();
  void RevealRed();
  void RevealBlack();
  void Reveal(int team);
  void EndMatch();
  void NextMatch();
  void Enter(State::Value state, double seconds, void (WarTable::*next)());

  int PrizeOf(const Player& player) const;
  bool IsLeader(const Player& player) const;
  std::string ShownCards(int team) const;
  protocol::Object Describe(const Player& player) const;
  protocol::Object DescribeTable() const;
  protocol::Object TableEvent(int action, const Player& player) const;

  bool m_hasStarted = false;
  State::Value m_state = State::kNewMatch;
  double m_matchStart = 0;
  std::vector<Share> m_shares;  // By seat.
  Bets m_totals{};              // Those of leavers included.
  std::array<cards::Cards, 2> m_hands;
  int m_winner = Team::kRed;
};

}  // namespace skarnel::server
