#pragma once

#include <optional>
#include <string>
#include <utility>

#include "server/rooms/clash/clash_match.h"
#include "server/rooms/table.h"

namespace skarnel::server {

// A Clash duel. Someone searches until another person or a bot comes, and then matches follow one another until one
// of the two leaves.
class ClashTable : public Table {
 public:
  explicit ClashTable(TableSetup setup) : Table(std::move(setup), ClashMatch::kSeats) {}

 private:
  enum class Phase { kSearching, kPlaying, kScoring };

  bool TakesNewcomers() const override { return m_phase == Phase::kSearching; }
  void OnJoined(Player& player) override;
  void OnCommand(Player& player, int command, const protocol::Object& data) override;
  void OnLeft(Player& player) override;

  // The course of a duel, in order.
  void Search();
  void Introduce(const Player& newcomer);
  void StartMatch();
  void StartTurn();
  void PlayFor(const Player& player);
  void PlayForTheRest();
  void Play(const Player& player, int slot, const cards::Card& card);
  void EndMatch();
  void Pay();
  void PlayAgain();
  void BreakOff();

  std::string ResultsText() const;
  static protocol::Object Describe(const Player& player);
  static protocol::Object Event(int action, const Player& player);

  Phase m_phase = Phase::kSearching;
  std::optional<ClashMatch> m_match;
};

}  // namespace skarnel::server
