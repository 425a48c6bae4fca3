/*
 * Runs nested coroutines as a stack of frames. Step resumes the top frame until something awaits a
 * Wait, which is copied into the runner and ends the loop, or until the stack is empty. Step does
 * not test that Wait, so its caller decides when to go on.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/shared_state.h"

namespace skarnel {

Wait::Wait(double seconds, std::function<bool()> condition, WakeTime wakeTime)
    : m_frame(Shared<Clock>().Frame()),
      m_deadline(Shared<Clock>().GameTime() + seconds),
      m_condition(std::move(condition)),
      m_wakeTime(std::move(wakeTime)) {}

bool Wait::IsOver() const {
  const Clock& clock = Shared<Clock>();
  // Even a wait of 0 seconds lasts until a later frame.
  if (clock.Frame() <= m_frame || clock.GameTime() + Clock::kSlack < m_deadline) return false;
  return !m_condition || m_condition();
}

std::optional<double> Wait::NextCheck() const {
  if (!m_condition) return m_deadline;
  if (!m_wakeTime) return std::nullopt;
  const std::optional<double> wake = m_wakeTime();
  // The condition is not asked before the deadline, so an earlier wake time is raised to it: wake
  // 3 with deadline 5 gives 5.
  return wake ? std::optional(std::max(*wake, m_deadline)) : std::nullopt;
}

void Wait::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
  RoutineRunner& runner = *routine.promise().runner;
  runner.m_wait = *this;
  runner.m_isWaiting = true;
}

Routine::~Routine() {
  if (m_frame) m_frame.destroy();
}

void Routine::await_suspend(Frame caller) const { caller.promise().runner->Push(m_frame); }

void Routine::await_resume() const {
  // Rethrows the inner routine's error inside the caller that awaited it.
  if (m_frame && m_frame.promise().error) std::rethrow_exception(m_frame.promise().error);
}

RoutineRunner::RoutineRunner(Routine routine) : m_routine(std::move(routine)) {
  if (m_routine.m_frame) Push(m_routine.m_frame);
}

void RoutineRunner::Push(Routine::Frame frame) {
  frame.promise().runner = this;
  m_stack.push_back(frame);
}

void RoutineRunner::Step() {
  if (IsDone()) return;
  m_isWaiting = false;
  while (!m_isWaiting && !IsDone()) {
    const Routine::Frame frame = m_stack.back();
    frame.resume();
    // A frame that has just awaited another routine is not done and stays beneath it. A finished
    // one is still on top.
    if (frame.done()) m_stack.pop_back();
  }
  if (m_stack.empty()) m_routine.await_resume();
}

bool RoutineRunner::IsDone() const {
  // One destroyed owner ends the whole stack, while a frame that never had an owner does not count
  // as stale.
  return m_stack.empty() ||
         std::ranges::any_of(m_stack, [](Routine::Frame frame) { return frame.promise().owner.IsStale(); });
}

}  // namespace skarnel
