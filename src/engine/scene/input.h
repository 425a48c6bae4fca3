#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace skarnel {

struct InputEvent {
  enum class Kind { kMove, kPress, kRelease, kWheel, kBack, kText, kKey };
  enum class Key { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter };

  Kind kind = Kind::kMove;
  Vec2 position{0};  // In units.
  float wheel = 0;   // Notches; positive is away from the user.
  std::string text;
  Key key = Key::kEnter;
};

// What the player did in this frame: Shared<Input>().
class Input {
 public:
  Vec2 PointerPosition() const { return m_position; }
  bool IsPointerDown() const { return m_isDown; }
  bool PointerWentDown() const { return m_wentDown; }
  bool PointerWentUp() const { return m_wentUp; }
  float Wheel() const { return m_wheel; }
  bool BackPressed() const { return m_backPressed; }
  // The text and editing keys, in order.
  const std::vector<InputEvent>& Typing() const { return m_typing; }

  // While the component is live, the back key goes to the callback and nobody else sees it.
  void CaptureBack(Ref<Component> owner, std::function<void()> callback);

  void Send(InputEvent event) { m_queue.push_back(std::move(event)); }
  // Whether this frame had any input to apply.
  bool BeginFrame();
  // Input that waits for a frame of its own.
  bool HasQueued() const { return !m_queue.empty(); }

 private:
  struct Capture {
    Ref<Component> owner;
    std::function<void()> callback;
  };

  // Gives false after a press, a release or the back key: each gets a frame of its own, however quick the player is.
  bool Apply(InputEvent event);
  void PressBack();

  std::deque<InputEvent> m_queue;
  std::vector<InputEvent> m_typing;
  std::vector<Capture> m_backCaptures;
  Vec2 m_position{0};
  float m_wheel = 0;
  bool m_isDown = false;
  bool m_wentDown = false;
  bool m_wentUp = false;
  bool m_backPressed = false;
};

}  // namespace skarnel
