#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "cards/card.h"
#include "cards/chance.h"

namespace skarnel::server {

// The server's random source: OpenSSL's generator, which no player can predict, or a repeatable one when seeded.
class Chance {
 public:
  explicit Chance(std::optional<std::uint64_t> seed);

  // From 0 up to, but not including, `count`.
  int Index(int count);
  double Between(double low, double high);
  bool OneIn(int count) { return Index(count) == 0; }

  template <typename T>
  T AnyOf(const std::vector<T>& items) {
    return items.at(Index(static_cast<int>(items.size())));
  }

  cards::Cards ShuffledDeck();
  // This source in the form that the rules take.
  cards::RandomIndex ForRules();

 private:
  std::uint64_t Next();

  std::optional<std::mt19937_64> m_seeded;
};

}  // namespace skarnel::server
