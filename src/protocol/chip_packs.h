#pragma once

#include <array>

namespace skarnel::protocol {

struct ChipPack {
  int chips;
  int price;  // In diamonds.
};

// The only exchanges that the server accepts. The store's catalogue offers the same.
inline constexpr std::array<ChipPack, 5> kChipPacks = {{
    {50'000, 10},
    {300'000, 50},
    {1'500'000, 200},
    {5'000'000, 600},
    {15'000'000, 1500},
}};

}  // namespace skarnel::protocol
