#pragma once

#include <unistd.h>

#include <utility>

namespace skarnel::platform {

// Owns a file descriptor, or the -1 of a failed open.
class Descriptor {
 public:
  explicit Descriptor(int number) : m_number(number) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  explicit operator bool() const { return m_number >= 0; }
  int Number() const { return m_number; }

  // Some file systems report a failed write only here.
  bool Close() { return m_number < 0 || close(std::exchange(m_number, -1)) == 0; }

 private:
  int m_number;
};

}  // namespace skarnel::platform
