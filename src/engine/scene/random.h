#pragma once

#include <cstdint>
#include <random>

namespace skarnel {

// The only source of chance: Shared<Random>().
class Random {
 public:
  Random() : Random(std::random_device{}()) {}
  explicit Random(std::uint64_t seed) : m_generator(seed) {}

  void Seed(std::uint64_t seed) { m_generator.seed(seed); }

  // From `low` up to but not including `high`; `low` when that range is empty.
  int Range(int low, int high) {
    return high <= low ? low : std::uniform_int_distribution<int>(low, high - 1)(m_generator);
  }
  // Between the bounds, both included.
  float Range(float low, float high) {
    constexpr int kSteps = 1 << 24;
    return low + (high - low) * (static_cast<float>(Range(0, kSteps + 1)) / kSteps);
  }

 private:
  std::mt19937_64 m_generator;
};

}  // namespace skarnel
