#pragma once

#include <vector>

#include "protocol/object.h"
#include "protocol/table_game_commands.h"
#include "server/rooms/betting/betting_hand.h"
#include "server/rooms/table.h"

namespace skarnel::server {

// The betting table. Hands follow one another for as long as a person stays, and bots keep people company.
class BettingTable : public Table {
 public:
  explicit BettingTable(TableSetup setup);

 private:
  using Wire = protocol::TableGameCommands;
  enum class Phase { kBetweenHands, kDealing, kTurn, kPause, kSideShowAsked, kSideShowAnswered };

  // The boot and one bet.
  static constexpr int kLeastChips = 2 * BettingHand::kBoot;

  // Coming, going and commands (betting_table.cpp).
  void OnJoined(Player& player) override;
  void OnLeft(Player& player) override;
  void OnChipsAdded(Player& player) override;
  void OnCommand(Player& player, int command, const protocol::Object& data) override;
  void OnMove(Player& player, int command, const protocol::Object& data);
  void Tip(Player& player);
  void SendEmoji(const Player& player, int index);
  void SendGift(const Player& player, int index, int receiverLocalId);

  // The course of a hand (betting_table_flow.cpp).
  void StartHand();
  void PassTurn();
  void StartTurn();
  void See(const Player& player);
  void Reveal(const Player& player);
  void Pack(const Player& player);
  void GoOnAfterPack(double pause);
  void Bet(Player& player, int chips);
  void Show(Player& player, int chips);
  void AskSideShow(Player& player, int chips);
  void Pay(Player& player, int chips);
  void EndTurn(const Player& player, int paid);
  void OpenSideShow();
  void AnswerSideShow(bool isAccepted);
  void PackLoser(int seat);
  void EndHand();
  bool IsHandRunning() const { return m_phase != Phase::kBetweenHands; }
  bool IsTurnOf(const Player& player) const { return m_phase == Phase::kTurn && m_turn == player.Seat(); }

  // The company (betting_table_bots.cpp).
  void RefreshSeats();
  Player& InviteBot();
  void PlayForBot();
  void LetBotsReact(int winner);

  // What clients are told (betting_table_messages.cpp). Cards are in it only where they are asked for.
  protocol::Object Describe(const Player& player, bool withCards = false) const;
  protocol::Object DescribeTable(const std::vector<int>& shownSeats = {}) const;
  protocol::Object Event(Wire::HANDLE action) const;
  protocol::Object Event(Wire::HANDLE action, const Player& player) const;
  void Welcome(const Player& player) const;
  void AnnounceArrival(const Player& player) const;

  Phase m_phase = Phase::kBetweenHands;
  BettingHand m_hand;
  int m_dealer = -1;
  // Whose turn it is, or was last. In a side show, the one who asks.
  int m_turn = -1;
  // The other seat of a side show.
  int m_asked = -1;
  int m_winner = -1;
  // Bots fill the table up to this.
  int m_wantedPlayers = 4;
  bool m_isDismissing = false;
};

}  // namespace skarnel::server
