#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skarnel::tablegame {

// Amounts come from the server, so a sum stops at the largest int where it would overflow.
constexpr int AddChips(int a, int b) {
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::max()));
}
constexpr int Doubled(int chips) { return AddChips(chips, chips); }

// The chips that stand for a pot which was built up before the player came.
struct ChipStacks {
  // More than any pot within the limit needs.
  static constexpr int kMostChips = 150;

  int prize500 = 0;
  int prize100 = 0;
  int prize20 = 0;

  static constexpr ChipStacks For(int value) {
    return {std::min(value / 500, kMostChips), value % 500 / 100, (value % 100 + 19) / 20};
  }
  bool operator==(const ChipStacks&) const = default;
};

}  // namespace skarnel::tablegame
