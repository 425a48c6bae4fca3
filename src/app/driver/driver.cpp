/*
 * Plays the application by feeding it input events and stepping its engine by hand, so nothing
 * moves between commands. Every gesture is built from Send, which queues an event and runs one
 * frame. Methods that use shared state first make this driver's engine the current one. Without a
 * remote server each frame lasts a fixed time; with one, frames follow the real clock.
 */
#include "app/driver/driver.h"

#include <thread>

#include "engine/scene/clock.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text_input.h"

namespace skarnel {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 12;

Options Headless(Options options) {
  options.isHeadless = true;
  return options;
}

// Takes the first focused input in placement order. It throws when there is none, so a caller may
// use the result unchecked.
Ref<TextInput> FocusedInput() {
  for (const Placed& placed : PlaceScene()) {
    const Ref<TextInput> input = placed.object->Get<TextInput>();
    if (input && input->HasFocus()) return input;
  }
  throw std::runtime_error("no input has the focus");
}

}  // namespace

// The virtual wall time starts from what the clock already shows, so a time fixed by a seed is
// carried on. The first step runs here, so a command never meets an application without a frame.
Driver::Driver(Options options) : m_application(Headless(options)), m_isRealTime(options.server.has_value()) {
  Clock& clock = Shared<Clock>();
  if (!m_isRealTime) clock.UseVirtualWallTime(clock.WallTime());
  Step();
}

// On the real clock this sleeps until a frame's length after the last step, then passes on the
// time measured. After a two-second gap between commands it does not sleep, and one step covers
// the whole two seconds.
void Driver::Step() {
  double seconds = Engine::kFrameSeconds;
  if (m_isRealTime) {
    std::this_thread::sleep_until(m_lastStep + std::chrono::duration<double>(seconds));
    const auto now = std::chrono::steady_clock::now();
    seconds = std::chrono::duration<double>(now - std::exchange(m_lastStep, now)).count();
  }
  m_application.GetEngine().Step(seconds);
}

void Driver::Wait(double seconds) {
  m_application.GetEngine().MakeCurrent();
  const Clock& clock = Shared<Clock>();
  // On the real clock, the time since the last command is made up first and does not count.
  if (m_isRealTime) Step();
  // The slack keeps a sum of frames that falls short by a rounding error from costing one more
  // frame.
  const double end = clock.RealTime() + seconds - Clock::kSlack;
  while (clock.RealTime() < end && !HasQuit()) Step();
}

void Driver::Send(InputEvent event) {
  m_application.GetEngine().MakeCurrent();
  Shared<Input>().Send(std::move(event));
  Step();
}

// Remembers the position in window pixels but sends it in the scene's own units.
void Driver::SendPointer(Kind kind, Vec2 at) {
  m_application.GetEngine().MakeCurrent();
  m_pointer = at;
  Send({kind, Shared<Screen>().ToPixels().Invert(at)});
}

void Driver::Press(Vec2 at) { SendPointer(Kind::kPress, at); }

void Driver::MoveTo(Vec2 to) {
  // Copied first, since SendPointer overwrites m_pointer on each pass. From 0 to 120 the moves go
  // to 10, 20 and so on up to 120.
  const Vec2 from = m_pointer;
  for (int i = 1; i <= kDragFrames; ++i) SendPointer(Kind::kMove, Lerp(from, to, static_cast<float>(i) / kDragFrames));
  Step();
}

void Driver::Release() {
  SendPointer(Kind::kRelease, m_pointer);
  Step();
}

// Takes three frames: one for the press, one for the release and one after it.
void Driver::Tap(Vec2 at) {
  Press(at);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Press(from);
  MoveTo(to);
  Release();
}

void Driver::Back() {
  Send({Kind::kBack});
  Step();
}

void Driver::Type(const std::string& text) {
  m_application.GetEngine().MakeCurrent();
  // Called only for its exception; the text goes to whichever input has the focus.
  FocusedInput();
  Send({.kind = Kind::kText, .text = text});
}

void Driver::Erase() {
  m_application.GetEngine().MakeCurrent();
  const std::size_t longest = FocusedInput()->Value().size();
  // End puts the caret behind the text so that the backspaces reach all of it. The keys are queued
  // directly, as Driver::Send would spend a frame on each.
  Shared<Input>().Send({.kind = Kind::kKey, .key = InputEvent::Key::kEnd});
  for (std::size_t i = 0; i < longest; ++i)
    Shared<Input>().Send({.kind = Kind::kKey, .key = InputEvent::Key::kBackspace});
  Step();
}

void Driver::SetForeground(bool foreground) {
  m_application.GetEngine().SetForeground(foreground);
  Step();
}

Picture Driver::Capture() {
  Engine& engine = m_application.GetEngine();
  engine.MakeCurrent();
  // The first capture fixes the window's size; later ones reuse that window.
  if (!m_window) {
    const PixelSize size{Shared<Screen>().PixelWidth(), Shared<Screen>().PixelHeight()};
    m_window = std::make_unique<Window>(engine, Window::Options{.size = size, .isOffscreen = true});
  }
  return m_window->Capture();
}

std::vector<std::string> Driver::Sheets() const { return m_window ? m_window->Sheets() : std::vector<std::string>{}; }

View Driver::Look() {
  m_application.GetEngine().MakeCurrent();
  return View::Take();
}

bool Driver::HasQuit() {
  m_application.GetEngine().MakeCurrent();
  return Shared<World>().WantsQuit();
}

}  // namespace skarnel
