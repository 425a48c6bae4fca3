#pragma once

namespace skarnel::protocol {

// The War table. SEND is the client's "cmd", HANDLE the server's "action".
struct WarCommands {
  enum SEND : int { READY = 600, PLACE_BET = 601, SHOWDOWN = 602 };

  enum HANDLE : int {
    ON_PLAYER_FORCE_ROOM_DISCONNECTION = 799,
    ON_PLAYER_JOINED = 800,
    ON_TABLE_STATE_CHANGED = 801,
    ON_TABLE_CARD_REVEALED = 802,
    ON_PLAYER_PLAYED_BET = 803,
    ON_PLAYER_LEFT = 804,
  };
};

// A table's "state", in the order of a match.
struct WarState {
  enum Value : int { kNewMatch, kBetting, kBettingClosed, kDealing, kAwaitingReveal, kMatchOver };
};

// The "team" of a reveal and of the results.
struct WarTeam {
  enum Value : int { kRed, kBlack };
};

// What a bet is on: a side, or the level of the winning hand.
struct WarProp {
  static constexpr const char* kRed = "red";
  static constexpr const char* kBlack = "black";
  static constexpr const char* kTrail = "trail";
  static constexpr const char* kPureSequence = "pureSequence";
  static constexpr const char* kSequence = "sequence";
  static constexpr const char* kColour = "colour";
  static constexpr const char* kPair = "pair";
};

}  // namespace skarnel::protocol
