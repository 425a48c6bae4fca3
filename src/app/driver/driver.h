#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/driver/view.h"
#include "engine/scene/input.h"

namespace skarnel {

// The whole application without a display, touched only as a player can. Positions are window pixels from the top
// left. Time is a virtual 60 Hz clock, or the real one when it plays through a remote server.
class Driver {
 public:
  explicit Driver(Options options);

  void Wait(double seconds);
  void Tap(Vec2 at);
  void Drag(Vec2 from, Vec2 to);
  // The steps of a drag, for looking at the screen in the middle of one. MoveTo takes a few frames.
  void Press(Vec2 at);
  void MoveTo(Vec2 to);
  void Release();
  void Back();
  // Both throw when no input has the focus.
  void Type(const std::string& text);
  void Erase();
  void SetForeground(bool foreground);

  // Through the real drawing code.
  Picture Capture();
  View Look();
  // The atlas sheets that the captures have loaded, as "NAME@SCALE".
  std::vector<std::string> Sheets() const;

  bool HasQuit();
  Application& App() { return m_application; }

 private:
  void Step();
  void Send(InputEvent event);
  void SendPointer(InputEvent::Kind kind, Vec2 at);

  Application m_application;
  bool m_isRealTime;
  std::chrono::steady_clock::time_point m_lastStep = std::chrono::steady_clock::now();
  Vec2 m_pointer{0};
  std::unique_ptr<Window> m_window;
};

}  // namespace skarnel
