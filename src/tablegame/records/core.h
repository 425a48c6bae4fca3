#pragma once

namespace skarnel::tablegame {

// The client's own view of the betting in the hand that runs.
struct Core {
  struct Current {
    int stake = 0;
    // What the bet button places.
    int bet = 0;
    int blind = -1;
    int chaal = 0;
    int pot = 0;
    bool lastPlayerSeen = false;
    // Those still in the hand: packed players do not count.
    int activePlayers = 0;
  };

  int boot = 150;
  int bindLimit = 4;
  int chaalLimit = 19200;
  int potLimit = 50000;
  // The server keeps these for each player; the client's copies stay as they are.
  bool seen = false;
  bool lastPlayerSeen = false;
  bool packed = false;
  Current current;

  void reset() { *this = Core(); }
  void incrementBlind() { ++current.blind; }
  bool isAcceptableChaal(int value) const { return chaalLimit >= value; }
};

}  // namespace skarnel::tablegame
