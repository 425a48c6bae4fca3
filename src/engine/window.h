#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/picture.h"
#include "engine/scene/watched_socket.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace skarnel {

class Canvas;
class Engine;

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Shows an engine's scene and feeds it the player's input.
class Window {
 public:
  struct Options {
    std::string title;
    // Without one, the window is as tall as fits the display.
    std::optional<PixelSize> size;
    // Draws into memory and needs no display.
    bool isOffscreen = false;
  };

  // Throws when there is no display.
  Window(Engine& engine, const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SetIcon(const Picture& icon);

  // Steps the engine on the real clock until the game or the player quits.
  void Run();
  // Draws the scene and shows it.
  void Present();
  // Draws the scene and gives its pixels: all of them, or that many from the top left.
  Picture Capture(std::optional<PixelSize> part = {});
  // The atlas sheets in memory, such as "ui@1".
  std::vector<std::string> Sheets() const;

 private:
  using Steady = std::chrono::steady_clock;

  void Open(const Options& options);
  // Returns how long it slept because nothing was due.
  double WaitForNextFrame(Steady::time_point last);
  void WaitForInputOrSockets(const WatchedSockets& sockets, int timeout);
  void Close();
  void Draw();
  void ReleaseSheetsOfLastScene();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void ReadSize();
  Vec2 ToUnits(int x, int y) const;

  Engine& m_engine;
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  std::unique_ptr<Canvas> m_canvas;
  int m_sceneLoads = 0;
  // Of a scene whose first frame is drawn and whose sheets have not yet been sorted out.
  std::optional<int> m_sceneFirstFrame;
  double m_lastDrawn = 0;
  // The window system's connection, where it is one that poll() can wait on.
  std::optional<int> m_displaySocket;
};

}  // namespace skarnel
