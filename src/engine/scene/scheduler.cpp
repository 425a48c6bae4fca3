/*
 * Advances coroutines and timed callbacks whenever RunDue is called, calls before routines. Ended
 * entries are only marked and stay listed until Sweep takes them out, so a callback or routine can
 * stop others, or itself, while the lists are being walked. Due times are game time, and Guarded
 * wraps the callbacks and the steps.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/faults.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/shared_state.h"

namespace skarnel {

bool RoutineHandle::IsRunning() const {
  const auto routine = m_routine.lock();
  return routine && !routine->HasEnded();
}

void RoutineHandle::Stop() const {
  if (const auto routine = m_routine.lock()) routine->isStopped = true;
}

RoutineHandle Scheduler::Start(Ref<Component> host, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(std::move(routine), host);
  // Listed before the step, so that StopRoutines finds it even when called from its first stretch,
  // which runs before this returns.
  m_routines.push_back(running);
  Guarded(host->Owner()->Name(), [&] { running->runner.Step(); });
  return RoutineHandle(running);
}

void Scheduler::StopRoutines(Ref<Component> host) {
  for (const auto& routine : m_routines) {
    if (routine->host == host) routine->isStopped = true;
  }
}

void Scheduler::StopRoutinesOfInactiveHosts() {
  for (const auto& routine : m_routines) {
    if (routine->host && !routine->host->IsActiveInHierarchy()) routine->isStopped = true;
  }
}

void Scheduler::AddCall(Ref<Component> owner, std::string name, float delay, float interval,
                        std::function<void()> callback) {
  // A call that schedules the next one counts from its own due time, so a chain of ticks does not drift.
  const Clock& clock = Shared<Clock>();
  // A call due at 2.0 that runs at 2.02 and adds another with a delay of 0.5 gets 2.5, not 2.52.
  const double due = m_runningCallDue.value_or(clock.GameTime()) + delay;
  m_calls.push_back(
      std::make_unique<Call>(Call{owner, std::move(name), std::move(callback), due, interval, clock.Frame()}));
}

void Scheduler::CancelCalls(Ref<Component> owner, std::string_view name) {
  for (const auto& call : m_calls) {
    if (call->owner == owner && call->name == name) call->isOver = true;
  }
}

bool Scheduler::HasCall(Ref<Component> owner, std::string_view name) const {
  return std::ranges::any_of(
      m_calls, [&](const auto& call) { return !call->isOver && call->owner == owner && call->name == name; });
}

bool Scheduler::RunDue() {
  const bool ranCalls = RunCalls();
  // RunRoutines stands first, so that a true ranCalls cannot skip it.
  return RunRoutines() || ranCalls;
}

std::optional<double> Scheduler::NextDueTime() const {
  std::optional<double> first;
  for (const auto& call : m_calls) {
    if (!call->isOver && call->owner) first = Sooner(first, call->due);
  }
  for (const auto& routine : m_routines) {
    if (!routine->HasEnded()) first = Sooner(first, routine->runner.CurrentWait().NextCheck());
  }
  return first;
}

// Both loops go by index, because a callback may add to the list.
bool Scheduler::RunCalls() {
  const Clock& clock = Shared<Clock>();
  bool ran = false;
  // The count is fixed up front, so calls that a callback adds wait for a later pass.
  for (std::size_t i = 0, count = m_calls.size(); i < count; ++i) {
    Call& call = *m_calls[i];
    // A late repeating call catches up: due at 1.0 with an interval of 1, at game time 3.5 it runs
    // three times and is next due at 4.0. The frame test keeps a call from running in the frame
    // that added it.
    while (!call.isOver && call.owner && call.frame < clock.Frame() && call.due <= clock.GameTime() + Clock::kSlack) {
      m_runningCallDue = call.due;
      // Settled before the callback, so that a CancelCalls from inside it is not overwritten.
      call.isOver = call.interval <= 0;
      call.due += call.interval;
      ran = true;
      Guarded(call.name, call.callback);
    }
  }
  // What the routines schedule next must count from the current game time again.
  m_runningCallDue.reset();
  return ran;
}

bool Scheduler::RunRoutines() {
  bool stepped = false;
  for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
    RunningRoutine& routine = *m_routines[i];
    if (routine.HasEnded()) continue;
    const bool isSound = Guarded(routine.host->Owner()->Name(), [&] {
      // Checked inside the guard, since a condition may throw; the routine is then stopped.
      if (!routine.runner.CurrentWait().IsOver()) return;
      stepped = true;
      routine.runner.Step();
    });
    if (!isSound) routine.isStopped = true;
  }
  return stepped;
}

void Scheduler::Sweep() {
  // Freed only once the lists are in order again: the destructors of their locals may start or stop others.
  std::vector<std::shared_ptr<RunningRoutine>> endedRoutines;
  for (auto& routine : m_routines) {
    if (routine->HasEnded()) endedRoutines.push_back(std::move(routine));
  }
  std::erase(m_routines, nullptr);

  std::vector<std::unique_ptr<Call>> endedCalls;
  for (auto& call : m_calls) {
    if (call->isOver || !call->owner) endedCalls.push_back(std::move(call));
  }
  std::erase(m_calls, nullptr);
}

}  // namespace skarnel
