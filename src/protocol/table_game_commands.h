#pragma once

namespace skarnel::protocol {

// The betting table. SEND is the client's "cmd", HANDLE the server's "action"; docs/protocol/Ostrevin150.md has the
// keys.
struct TableGameCommands {
  enum SEND : int {
    READY = 600,
    SEE = 601,
    BET = 602,
    PACK = 603,
    SHOW = 604,
    SIDE_SHOW = 605,
    ANSWER_SIDE_SHOW = 606,
    TIP = 607,
    EMOJI = 608,
    GIFT = 609,
  };

  enum HANDLE : int {
    ON_DISMISSED = 799,
    ON_INIT_TABLE = 800,
    ON_PLAYER_JOINED = 801,
    ON_PLAYER_LEFT = 802,
    ON_GAME_STARTED = 803,
    ON_STATE_UPDATE = 804,
    ON_SEE_CARDS = 805,
    ON_PLAY_TURN = 806,
    ON_END_TURN = 807,
    ON_END_GAME = 808,
    ON_SIDE_SHOW_REQUEST = 809,
    ON_SIDE_SHOW_RESPONSE = 810,
    ON_TIP = 811,
    ON_EMOJI = 812,
    ON_GIFT = 813,
    ON_CHIPS_CHANGED = 814,
  };

  // The "reason" of ON_DISMISSED.
  enum DISMISSAL_REASONS : int { NO_FUNDS = 402, TABLE_NOT_AVAILABLE = 404 };

  static constexpr int kSeatCount = 5;
  static constexpr int kTipChips = 200;
};

}  // namespace skarnel::protocol
