#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "server/chance.h"

namespace skarnel::test {

// One random run. Everything in it follows from its seed, and it remembers its last steps.
class Trial {
 public:
  // Fails the test with the seed and the last steps if `body` throws, and prints them if the process dies in it.
  static void Run(std::uint64_t seed, const std::function<void(Trial&)>& body);

  void Note(std::string step);
  std::string Story() const;

  const std::uint64_t seed;
  server::Chance chance;

 private:
  explicit Trial(std::uint64_t firstSeed) : seed(firstSeed), chance(firstSeed) {}

  std::deque<std::string> m_steps;
};

}  // namespace skarnel::test
