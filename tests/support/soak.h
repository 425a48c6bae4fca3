#pragma once

#include <algorithm>
#include <cstdlib>

namespace skarnel::test {

// The length of a random test: `usual`, times the environment's SKARNEL_SOAK.
inline int Soak(int usual) {
  const char* factor = std::getenv("SKARNEL_SOAK");
  return usual * (factor != nullptr ? std::max(1, std::atoi(factor)) : 1);
}

}  // namespace skarnel::test
