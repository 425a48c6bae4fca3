#pragma once

namespace skarnel::protocol {

// Sign-in and profile. SEND is the client's "cmd", HANDLE the server's "action".
struct HomeCommands {
  enum SEND : int { UPDATE_PROFILE = 1600, FETCH_PIN_DATA = 1601, COLLECT_FREE_CHIPS = 1603 };

  enum HANDLE : int {
    ON_PLAYER_SIGN_IN_IN_PROGRESS = 1800,
    ON_PLAYER_SIGN_IN_SUCCESS = 1801,
    ON_PLAYER_SIGN_IN_FAILED = 1802,
    ON_PLAYER_PROFILE_UPDATE = 1803,
    ON_PLAYER_LEFT_TABLE_RESULT = 1804,
    ON_PIN_DATA = 1805,
    ON_FREE_CHIPS_COLLECTED = 1808,
  };

  enum REASONS : int { NO_FUNDS = 3000, ITEM_NOT_FOUND = 3001 };
};

}  // namespace skarnel::protocol
