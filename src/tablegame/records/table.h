#pragma once

#include <array>
#include <optional>

#include "protocol/object.h"
#include "tablegame/records/player.h"

namespace skarnel::tablegame {

inline constexpr int kSeats = 5;
inline constexpr int kNoSeat = -1;

constexpr bool IsSeat(int seat) { return seat >= 0 && seat < kSeats; }

// The table as the server reports it, with the server's seat numbers. A lid is a local id, a sid a server id.
struct Table {
  int id = 0;
  bool isActive = false;
  bool isDealing = false;
  int playerTurn = kNoSeat;
  std::array<std::optional<Player>, kSeats> slots;
  int pot = 0;
  int bet = 0;
  int blind = 0;
  int stake = 0;
  int dealer = kNoSeat;
  bool sideShowInProgress = false;

  // Throws protocol::MalformedMessage.
  static Table parseServerObject(const protocol::Object& source);

  // kNoSeat, or null, for a stranger.
  int getPlayerPosition(const Player& player) const { return getMyPosition(player.id); }
  int getMyPosition(int lid) const;
  int getMyPositionBySId(int sid) const;
  const Player* getMyPlayer(int lid) const { return PlayerAt(getMyPosition(lid)); }
  const Player* getMyPlayerBySId(int sid) const { return PlayerAt(getMyPositionBySId(sid)); }
  const Player* PlayerAt(int seat) const;

  bool isMyTurn(int lid) const { return playerTurn >= 0 && getMyPosition(lid) == playerTurn; }
  bool hasPlayerSeenCards(int lid) const;
  bool playerPacked(int lid) const;
  bool didPlayerJoined(int lid) const { return getMyPosition(lid) >= 0; }

  int countPlayers() const;
  int countActivePlayers() const;
  // Those who were dealt in, whether they have packed or not.
  int CountDealtPlayers() const;
  // 0 when every seat is taken.
  int getAvailableSlot() const;

  // The turn moves to the previous seat, so whoever acted last sits above it.
  int getLastPlayerPosition() const { return WalkFromTurn(+1); }
  int getNextPlayerPosition() const { return WalkFromTurn(-1); }
  bool didLastPlayerSeenCards() const;
  bool isSideShowRequestAvailable() const { return countActivePlayers() > 2 && didLastPlayerSeenCards(); }
  bool isSideShowRequestInProgress() const { return sideShowInProgress; }

 private:
  int WalkFromTurn(int step) const;
};

}  // namespace skarnel::tablegame
