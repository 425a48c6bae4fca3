#pragma once

namespace skarnel::protocol {

// The live Skarnel table. SEND is the client's "cmd", HANDLE the server's "action".
struct SkarnelCommands {
  enum SEND : int {
    READY = 600,
    SET_ROUND_CALL_VALUE = 601,
    PLAY_TURN = 602,
    REQUEST_GAME_RESTART = 603,
    FORCE_GAME_START = 804,
  };

  enum HANDLE : int {
    ON_PLAYER_FORCE_ROOM_DISCONNECTION = 799,
    ON_PLAYER_JOINED = 800,
    ON_PLAYER_LEFT = 801,
    ON_GAME_STARTED = 802,
    ON_ROUND_DEALER_SELECTED = 803,
    ON_CALL_SET = 804,
    ON_ROUND_START = 805,
    ON_PLAYER_TURN_START = 806,
    ON_PLAYER_TURN_ENDED = 807,
    ON_HAND_FINISHED = 808,
    ON_ROUND_END = 809,
    ON_REQUEST_GAME_RESTART = 810,
  };

  // The "reason" of ON_PLAYER_FORCE_ROOM_DISCONNECTION.
  enum DISCONNECTION_REASONS : int { NO_FUNDS = 402, TABLE_IS_FULL = 403, TABLE_NOT_AVAILABLE = 404 };
};

}  // namespace skarnel::protocol
