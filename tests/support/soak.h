#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace skarnel::test {

// The length of a random test: `usual`, times the environment's SKARNEL_SOAK.
inline int Soak(int usual) {
  const char* factor = std::getenv("SKARNEL_SOAK");
  return usual * (factor != nullptr ? std::max(1, std::atoi(factor)) : 1);
}

// Where a random test begins: the environment's SKARNEL_SEED, or 1.
inline std::uint64_t FirstSeed() {
  const char* seed = std::getenv("SKARNEL_SEED");
  return seed != nullptr ? std::strtoull(seed, nullptr, 10) : 1;
}

}  // namespace skarnel::test
