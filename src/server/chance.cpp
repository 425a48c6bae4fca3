/*
 * Draws 64 bits at a time, from the seeded engine or from OpenSSL, and shapes them into indices,
 * fractions and shuffles.
 */
#include "server/chance.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "cards/deck.h"

namespace skarnel::server {

Chance::Chance(std::optional<std::uint64_t> seed) {
  if (seed) m_seeded.emplace(*seed);
}

int Chance::Index(int count) {
  if (count <= 0) throw std::invalid_argument("nothing to choose from");
  // With 64 bits drawn, the remainder's bias is far below anything that could be observed.
  return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

// The shift keeps 53 bits, as many as a double holds exactly, so the fraction stays below 1. A
// fraction of one half between 10 and 20 gives 15.
double Chance::Between(double low, double high) {
  return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53;
}

cards::Cards Chance::ShuffledDeck() { return cards::Shuffled(cards::OrderedDeck(), ForRules()); }

// The function keeps a pointer to this object, which must outlive it.
cards::RandomIndex Chance::ForRules() {
  return [this](int count) { return Index(count); };
}

std::uint64_t Chance::Next() {
  if (m_seeded) return (*m_seeded)();
  std::uint64_t bits = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1) {
    throw std::runtime_error("the random generator failed");
  }
  return bits;
}

}  // namespace skarnel::server
