/*
 * Drives a routine step by step on the JobManager, so that it can be paused, killed, followed by
 * child jobs and watched for its end. Copies of a handle share one State: Start gives DoWork to
 * the manager, and Pause, UnPause and Kill only set flags that DoWork reads between steps. Once
 * the routine is done, DoWork runs the children and then calls the subscribers, so a subscriber
 * has to be added before that point.
 */
#include "foundation/jobs/job.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/shared_state.h"
#include "foundation/jobs/job_manager.h"

namespace skarnel {

struct Job::State {
  void Kill() {
    isKilled = true;
    isRunning = false;
    isPaused = false;
  }

  Routine routine;
  RoutineHandle work;
  bool isRunning = false;
  bool isPaused = false;
  // Stays set once a job is killed, and reaches the subscribers as wasKilled.
  bool isKilled = false;
  std::vector<Job> children;
  std::map<Subscription, CompleteAction> onComplete;
  int subscriptionCount = 0;
};

Job::Job(Routine routine, bool shouldStart) : m_state(std::make_shared<State>()) {
  m_state->routine = std::move(routine);
  if (shouldStart) Start();
}

Routine Job::CreateAsRoutine(Routine routine) { return Job(std::move(routine), false).StartAsRoutine(); }

void Job::Start() {
  m_state->isRunning = true;
  // A second Start while the work is under way only sets the flag, so two loops never drive one
  // job.
  if (!m_state->work.IsRunning()) m_state->work = JobManager::Instance()->StartRoutine(DoWork(m_state));
}

Routine Job::StartAsRoutine() { return StartAndWait(*this); }

// The handle is taken by value because CreateAsRoutine passes a temporary: the coroutine's own
// copy keeps the state alive.
Routine Job::StartAndWait(Job job) {
  job.Start();
  co_await job.m_state->work;
}

bool Job::IsRunning() const { return m_state->isRunning; }
bool Job::IsPaused() const { return m_state->isPaused; }
void Job::Pause() { m_state->isPaused = true; }
void Job::UnPause() { m_state->isPaused = false; }

void Job::Kill() { m_state->Kill(); }

void Job::Kill(float delayInSeconds) {
  // Fractions of a millisecond are dropped: 1.2345 seconds become 1234 ms, and so a delay of
  // 1.234.
  const double wholeMilliseconds = std::trunc(delayInSeconds * 1000);
  // The weak pointer keeps a pending kill from prolonging the life of a finished job.
  Shared<Clock>().After(wholeMilliseconds / 1000, [job = std::weak_ptr(m_state)] {
    if (const auto state = job.lock()) state->Kill();
  });
}

void Job::AddChildJob(Job childJob) { m_state->children.push_back(std::move(childJob)); }

Job Job::CreateAndAddChildJob(Routine routine) {
  Job child(std::move(routine), false);
  AddChildJob(child);
  return child;
}

void Job::RemoveChildJob(const Job& childJob) { std::erase(m_state->children, childJob); }

Job::Subscription Job::OnJobComplete(CompleteAction action) {
  // Numbers start at 1 and rise, so the map calls subscribers in the order they subscribed.
  const Subscription subscription{++m_state->subscriptionCount};
  m_state->onComplete.emplace(subscription, std::move(action));
  return subscription;
}

void Job::Unsubscribe(Subscription subscription) { m_state->onComplete.erase(subscription); }

std::string Job::ToString() const {
  const auto text = [](bool flag) { return flag ? "True" : "False"; };
  return fmt::format("[Job: IsRunning={}, IsPaused={}]", text(IsRunning()), text(IsPaused()));
}

Routine Job::DoWork(std::shared_ptr<State> state) {
  // However the work ends, let go of the subscribers: one that holds the job would keep both alive for ever.
  struct ForgetSubscribers {
    State& job;
    ~ForgetSubscribers() { job.onComplete.clear(); }
  } forgetSubscribers{*state};
  RoutineRunner runner(std::move(state->routine));
  // IsDone is asked first, so a finished runner is not asked for its wait.
  const std::function<bool()> canGoOn = [&runner] { return runner.IsDone() || runner.CurrentWait().IsOver(); };
  const Wait::WakeTime wakeTime = [&runner] { return runner.CurrentWait().NextCheck(); };

  co_await NextFrame();
  while (state->isRunning) {
    if (state->isPaused) {
      co_await NextFrame();
    } else if (runner.IsDone()) {
      state->Kill();  // The routine belongs to a component that has been destroyed under it.
    } else if (runner.Step(); !runner.IsDone()) {
      co_await Until(canGoOn, wakeTime);
    } else {
      // The job still counts as running until its last child has ended.
      co_await RunChildJobs(state);
      state->isRunning = false;
    }
  }

  // The map is emptied before the calls, so a subscriber may subscribe or unsubscribe without
  // disturbing this loop.
  const auto subscribers = std::exchange(state->onComplete, {});
  for (const auto& subscriber : subscribers) subscriber.second(state->isKilled);
}

Routine Job::RunChildJobs(std::shared_ptr<State> state) {
  while (!state->children.empty()) {
    Job child = state->children.back();
    // Taken off before it runs, so children added meanwhile are picked up by the loop.
    state->children.pop_back();
    co_await child.StartAsRoutine();
  }
}

}  // namespace skarnel
