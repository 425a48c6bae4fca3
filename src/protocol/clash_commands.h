#pragma once

namespace skarnel::protocol {

// The Clash room. SEND is the client's "cmd", HANDLE the server's "action".
struct ClashCommands {
  enum SEND : int {
    READY = 600,
    PLAY_TURN = 601,
  };

  enum HANDLE : int {
    ON_PLAYER_FORCE_ROOM_DISCONNECTION = 799,
    ON_PLAYER_JOINED = 800,
    ON_PLAYER_LEFT = 801,
    ON_MATCH_START = 802,
    ON_PLAYER_TURN_START = 803,
    ON_PLAYER_TURN_ENDED = 804,
    ON_MATCH_END = 805,
  };

  // The "reason" of ON_PLAYER_FORCE_ROOM_DISCONNECTION.
  enum DISMISSAL_REASONS : int { NO_FUNDS = 402 };

  // No message carries it, so both ends have to know.
  static constexpr int kTurnSeconds = 15;
};

}  // namespace skarnel::protocol
