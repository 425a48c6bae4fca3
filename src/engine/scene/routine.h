#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace skarnel {

class RoutineRunner;
struct RoutinePromise;

// Something that a routine can co_await. Made by Seconds, NextFrame, Until and While.
class Wait {
 public:
  using WakeTime = std::function<std::optional<double>()>;

  Wait() = default;
  Wait(double seconds, std::function<bool()> condition, WakeTime wakeTime = nullptr);

  bool IsOver() const;
  // The game time from which it may be over. A bare condition has none: it is checked in every frame that runs.
  std::optional<double> NextCheck() const;

  bool await_ready() const { return m_condition && m_condition(); }
  void await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
  void await_resume() const {}

 private:
  std::uint64_t m_frame = 0;
  double m_deadline = 0;
  std::function<bool()> m_condition;
  WakeTime m_wakeTime;
};

// Game time. Zero seconds is the next frame.
inline Wait Seconds(float seconds) { return {seconds, nullptr}; }
inline Wait NextFrame() { return Seconds(0); }
// Checked once per frame; no wait at all when the condition is met already.
inline Wait Until(std::function<bool()> condition) { return {0, std::move(condition)}; }
// For a condition that can only turn true at a game time that `wakeTime` knows, such as that of another wait.
inline Wait Until(std::function<bool()> condition, Wait::WakeTime wakeTime) {
  return {0, std::move(condition), std::move(wakeTime)};
}
inline Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

// A resumable flow. It does nothing until a component starts it or another routine awaits it.
// Take arguments by value, and never make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;
  using Frame = std::coroutine_handle<RoutinePromise>;

  Routine() = default;
  explicit Routine(Frame frame) : m_frame(frame) {}
  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(m_frame, other.m_frame);
    return *this;
  }
  ~Routine();

  bool await_ready() const { return !m_frame; }
  void await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class RoutineRunner;
  Frame m_frame;
};

struct RoutinePromise {
  RoutinePromise() = default;
  // A member routine is handed its object first, which is how it knows the component that it must not outlive.
  template <class Self, class... Args>
  requires std::is_convertible_v < std::remove_reference_t<Self>
  *, const Component* > explicit RoutinePromise(Self& self, Args&... /*arguments*/) : owner(&self) {}

  Routine get_return_object() { return Routine(Routine::Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  Ref<const Entity> owner;
  RoutineRunner* runner = nullptr;
  std::exception_ptr error;
};

// Steps one routine, and those that it awaits, from wait to wait.
class RoutineRunner {
 public:
  explicit RoutineRunner(Routine routine);
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs to the next wait or to the end. An exception that leaves the routine ends it and is thrown from here.
  void Step();
  // It has ended, or a component that it belongs to is gone.
  bool IsDone() const;
  const Wait& CurrentWait() const { return m_wait; }

 private:
  friend class Wait;
  friend class Routine;
  void Push(Routine::Frame frame);

  Routine m_routine;
  std::vector<Routine::Frame> m_stack;
  Wait m_wait;
  bool m_isWaiting = false;
};

struct RunningRoutine;

// Names a started routine, to stop it or to co_await its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;
  Wait operator co_await() const {
    return Until([self = *this] { return !self.IsRunning(); });
  }

 private:
  std::weak_ptr<RunningRoutine> m_routine;
};

}  // namespace skarnel
