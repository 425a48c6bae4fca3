#include "engine/window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <poll.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/display_socket.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/scene/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"

namespace skarnel {
namespace {

using Kind = InputEvent::Kind;
using Key = InputEvent::Key;

constexpr Color kBehindEverything = Color::Hex(0x0B1F26);
constexpr PixelSize kSmallestSize{270, 480};
constexpr float kShareOfDisplay = 0.92f;  // Leaves room for the title bar.
// Loading a sheet again costs a hitch, which is not seen while nothing moves.
constexpr double kStillSeconds = 1;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

PixelSize SizeThatFitsDisplay() {
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float height = static_cast<float>(usable.h) * kShareOfDisplay;
  return {static_cast<int>(height * Screen::kDesignWidth / Screen::kDesignHeight), static_cast<int>(height)};
}

// Left to itself, SDL would fall back to a driver that shows nothing. The user's SDL_VIDEODRIVER still comes first.
void ChooseVisibleDrivers() {
  // Without this folder there can be no Wayland, and asking for it prints a complaint.
  const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
  const auto key = [](Key which) { return InputEvent{.kind = Kind::kKey, .key = which}; };
  switch (event.keysym.sym) {
    case SDLK_ESCAPE: return event.repeat != 0 ? std::nullopt : std::optional(InputEvent{.kind = Kind::kBack});
    case SDLK_BACKSPACE: return key(Key::kBackspace);
    case SDLK_DELETE: return key(Key::kDelete);
    case SDLK_LEFT: return key(Key::kLeft);
    case SDLK_RIGHT: return key(Key::kRight);
    case SDLK_HOME: return key(Key::kHome);
    case SDLK_END: return key(Key::kEnd);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key(Key::kEnter);
    case SDLK_v:
      if ((event.keysym.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        return InputEvent{.kind = Kind::kText, .text = pasted.get()};
      }
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

Window::Window(Engine& engine, const Options& options) : m_engine(engine) {
  if (options.isOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    ChooseVisibleDrivers();
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  try {
    Open(options);
  } catch (...) {
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const Options& options) {
  const PixelSize size = options.size ? *options.size : SizeThatFitsDisplay();
  m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (m_window == nullptr) Fail("cannot open a window");
  m_renderer = SDL_CreateRenderer(m_window, -1, 0);
  if (m_renderer == nullptr) Fail("cannot draw");
  m_canvas = std::make_unique<Canvas>(m_renderer);
  if (options.isOffscreen) return;
  SDL_RenderSetVSync(m_renderer, 1);
  SDL_SetWindowMinimumSize(m_window, kSmallestSize.width, kSmallestSize.height);
  SDL_ShowWindow(m_window);
  ReadSize();
  m_displaySocket = DisplaySocket(m_window);
}

void Window::Close() {
  m_canvas.reset();
  if (m_renderer != nullptr) SDL_DestroyRenderer(m_renderer);
  if (m_window != nullptr) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Picture& icon) {
  SDL_Surface* const surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Picture::Pixel*>(icon.Data()), icon.Width(), icon.Height(), 32,
                                         icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(m_window, surface);
  SDL_FreeSurface(surface);
}

void Window::Run() {
  World& world = Shared<World>();
  for (Steady::time_point last = Steady::now(); !world.WantsQuit();) {
    const double rested = WaitForNextFrame(last);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    const Steady::time_point now = Steady::now();
    m_engine.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count(), rested);
    ReleaseSheetsOfLastScene();
    if (world.TakeChanged() && m_engine.IsForeground()) Present();
  }
}

double Window::WaitForNextFrame(Steady::time_point last) {
  // A little under a frame, so that a display that waits for its refresh sets the pace whenever something is drawn.
  const Steady::time_point earliest =
      last + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(Engine::kFrameSeconds * 0.96));
  const std::optional<double> due = m_engine.SecondsToNextFrame();
  const WatchedSockets sockets = m_engine.SocketsToWatch();
  // Sockets can only be waited on beside a window system that poll() understands; elsewhere they are polled.
  if ((due && *due <= 0) || (!sockets.empty() && !m_displaySocket)) {
    std::this_thread::sleep_until(earliest);
    return 0;
  }
  // Nothing moves: sleep until input comes or something falls due. A whole millisecond more, so as not to wake early.
  const Steady::time_point start = Steady::now();
  const int timeout = due ? static_cast<int>(std::min(std::ceil(*due * 1000) + 1, double{INT_MAX})) : -1;
  if (sockets.empty()) {
    SDL_WaitEventTimeout(nullptr, timeout);
  } else {
    WaitForInputOrSockets(sockets, timeout);
  }
  const double slept = std::chrono::duration<double>(Steady::now() - start).count();
  // Input that wakes it at once still waits for the pace of the display.
  std::this_thread::sleep_until(earliest);
  return due ? std::min(slept, *due) : slept;
}

void Window::WaitForInputOrSockets(const WatchedSockets& sockets, int timeout) {
  // What the window system has sent already is read now, or poll() would not see it.
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return;
  std::vector<pollfd> waited{{.fd = *m_displaySocket, .events = POLLIN, .revents = 0}};
  for (const WatchedSocket& socket : sockets) {
    const short events = socket.forWriting ? POLLIN | POLLOUT : POLLIN;
    waited.push_back({.fd = socket.fd, .events = events, .revents = 0});
  }
  // An interruption only ends the wait early.
  poll(waited.data(), waited.size(), timeout);
}

void Window::Draw() {
  m_engine.MakeCurrent();
  ReleaseSheetsOfLastScene();
  if (const int loads = Shared<World>().SceneLoads(); loads != m_sceneLoads) {
    m_sceneLoads = loads;
    m_sceneFirstFrame = m_canvas->Frames();
  }
  m_canvas->Begin(kBehindEverything);
  DrawScene(*m_canvas);
  m_canvas->End();
  m_lastDrawn = Shared<Clock>().RealTime();
}

void Window::Present() {
  Draw();
  SDL_RenderPresent(m_renderer);
}

// What only the last scene drew would otherwise stay in memory until the game ends. They go once the new scene has
// come to rest, not in its opening, when what it shows next may still need them.
void Window::ReleaseSheetsOfLastScene() {
  if (!m_sceneFirstFrame) return;
  if (const double due = m_lastDrawn + kStillSeconds - Shared<Clock>().RealTime(); due > 0) {
    // A still screen sleeps, and would otherwise not wake for this.
    Shared<World>().WantFrameIn(due);
    return;
  }
  m_canvas->ReleaseSheetsUndrawnSince(*std::exchange(m_sceneFirstFrame, std::nullopt));
}

std::vector<std::string> Window::Sheets() const { return m_canvas->Sheets(); }

Picture Window::Capture(std::optional<PixelSize> part) {
  Draw();
  const PixelSize size = part.value_or(PixelSize{Shared<Screen>().PixelWidth(), Shared<Screen>().PixelHeight()});
  Picture picture(size.width, size.height);
  const SDL_Rect all{0, 0, picture.Width(), picture.Height()};
  if (SDL_RenderReadPixels(m_renderer, &all, SDL_PIXELFORMAT_RGBA32, picture.Data(), picture.Width() * 4) != 0) {
    Fail("cannot read the frame");
  }
  return picture;
}

void Window::Handle(const SDL_Event& event) {
  Input& input = Shared<Input>();
  switch (event.type) {
    case SDL_QUIT: Shared<World>().RequestQuit(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
    case SDL_RENDER_DEVICE_RESET:
      m_canvas = std::make_unique<Canvas>(m_renderer);
      m_sceneFirstFrame.reset();
      Shared<World>().MarkChanged();
      break;
    case SDL_MOUSEMOTION: input.Send({Kind::kMove, ToUnits(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.Send(
          {event.type == SDL_MOUSEBUTTONDOWN ? Kind::kPress : Kind::kRelease, ToUnits(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEWHEEL: input.Send({.kind = Kind::kWheel, .wheel = event.wheel.preciseY}); break;
    case SDL_TEXTINPUT: input.Send({.kind = Kind::kText, .text = event.text.text}); break;
    case SDL_KEYDOWN:
      if (auto key = FromKey(event.key)) input.Send(std::move(*key));
      break;
    default: break;
  }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: ReadSize(); break;
    case SDL_WINDOWEVENT_MINIMIZED: m_engine.SetForeground(false); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: m_engine.SetForeground(true); break;
    default: break;
  }
}

void Window::ReadSize() {
  PixelSize size;
  SDL_GetRendererOutputSize(m_renderer, &size.width, &size.height);
  Shared<Screen>().SetPixelSize(size.width, size.height);
  Shared<World>().MarkChanged();
}

// The mouse is reported in window points, which on a dense display are larger than pixels.
Vec2 Window::ToUnits(int x, int y) const {
  PixelSize points;
  SDL_GetWindowSize(m_window, &points.width, &points.height);
  const Screen& screen = Shared<Screen>();
  const float density = static_cast<float>(screen.PixelWidth()) / static_cast<float>(std::max(points.width, 1));
  return screen.ToPixels().Invert(Vec2(x, y) * density);
}

}  // namespace skarnel
