#pragma once

#include <optional>

#include "engine/scene/watched_socket.h"
#include "engine/shared_state.h"

namespace skarnel {

// One running game: the owner of all shared state, stepped a frame at a time. It needs no window.
class Engine {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  Engine();
  // Tells the components that the application quits, then destroys the scene before the services that it uses.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // For a test that runs two games side by side. Step does it too.
  void MakeCurrent() { m_state.MakeCurrent(); }

  // `rested` is how much of that time the caller slept because nothing was due.
  void Step(double seconds = kFrameSeconds, double rested = 0);
  // Real seconds until the next frame is needed: 0 while something moves, none until input comes.
  std::optional<double> SecondsToNextFrame();
  // Whose readiness also calls for the next frame.
  WatchedSockets SocketsToWatch();

  // Minimised and restored. In the background frames go on, to keep the connection, but game time stands still.
  void SetForeground(bool foreground);
  bool IsForeground() const { return m_isForeground; }

 private:
  SharedState m_state;
  bool m_isForeground = true;
};

}  // namespace skarnel
