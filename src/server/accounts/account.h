#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace skarnel::server {

// Clients keep balances in 32 bits.
inline constexpr int kMaxChips = std::numeric_limits<std::int32_t>::max();
// Avatars are numbered from 0; -1 stands for the player's social-network picture.
inline constexpr int kLastAvatar = 16;

struct Account {
  int id = 0;
  std::string name;
  bool named = false;  // The player has replaced the guest name.
  int avatar = 1;
  int chips = 100000;
  int gold = 10;
  int highestChips = 100000;
  int bestWin = 0;
  double lastLogin = 0;  // Seconds since 1970, as is lastBonus.
  double lastBonus = 0;
};

}  // namespace skarnel::server
