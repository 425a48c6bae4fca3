#pragma once

#include <vector>

namespace skarnel {

// A socket that a service outside the scene waits on: the main loop wakes when it can be read, or written.
struct WatchedSocket {
  int fd = -1;
  bool forWriting = false;
};

using WatchedSockets = std::vector<WatchedSocket>;

}  // namespace skarnel
