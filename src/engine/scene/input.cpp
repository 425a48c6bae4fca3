/*
 * Turns queued input events into the state of one frame. BeginFrame clears the previous frame's
 * edges, wheel and typing, then applies events until one ends the frame, and the rest wait for the
 * next call. With a move, a press and a release queued, the first frame takes the move and the
 * press, the second the release.
 */
#include "engine/scene/input.h"

#include <ranges>

#include "engine/faults.h"

namespace skarnel {

void Input::CaptureBack(Ref<Component> owner, std::function<void()> callback) {
  // Capturing again replaces the component's earlier entry and moves it to the end, where
  // PressBack looks first.
  std::erase_if(m_backCaptures, [&](const Capture& capture) { return !capture.owner || capture.owner == owner; });
  m_backCaptures.push_back({owner, std::move(callback)});
}

bool Input::BeginFrame() {
  m_wentDown = m_wentUp = m_backPressed = false;
  m_wheel = 0;
  m_typing.clear();
  const bool hadInput = !m_queue.empty();
  for (bool more = true; more && !m_queue.empty();) {
    InputEvent event = std::move(m_queue.front());
    m_queue.pop_front();
    more = Apply(std::move(event));
  }
  return hadInput;
}

bool Input::Apply(InputEvent event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case kMove: m_position = event.position; return true;
    case kWheel: m_wheel += event.wheel; return true;
    case kText:
    case kKey: m_typing.push_back(std::move(event)); return true;
    case kBack: PressBack(); return false;
    case kPress:
    case kRelease:
      m_position = event.position;
      m_wentDown = event.kind == kPress && !m_isDown;
      m_wentUp = event.kind == kRelease && m_isDown;
      m_isDown = event.kind == kPress;
      return false;
  }
  return true;
}

void Input::PressBack() {
  for (const Capture& capture : m_backCaptures | std::views::reverse) {
    if (!capture.owner || !capture.owner->IsLive()) continue;
    // A copy is called, because the callback may call CaptureBack, which can erase the stored one
    // while it runs.
    Guarded("back key", std::function(capture.callback));
    return;
  }
  m_backPressed = true;
}

}  // namespace skarnel
