#pragma once

#include <stdexcept>

namespace skarnel::server {

// Turns a request down; the sender gets the reason as an "error" event. Throw it before changing anything.
class Refused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const char* reason) {
  if (!holds) throw Refused(reason);
}

}  // namespace skarnel::server
