#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"

namespace skarnel {

// A routine that runs on the JobManager, and so outlives the screen that started it. Its first step comes one frame
// after its start. A Job is a handle: copies name the same job, and dropping them all does not stop it.
class Job {
 public:
  using CompleteAction = std::function<void(bool wasKilled)>;
  enum class Subscription : int {};

  explicit Job(Routine routine, bool shouldStart = true);
  static Job Create(Routine routine) { return Job(std::move(routine)); }
  // Starts a job when it is run, and ends with it.
  static Routine CreateAsRoutine(Routine routine);

  void Start();
  Routine StartAsRoutine();

  bool IsRunning() const;
  bool IsPaused() const;
  void Pause();
  void UnPause();

  // A wait in progress is not cut short: the job ends, and says so, when that wait is over.
  void Kill();
  void Kill(float delayInSeconds);

  // Children run after the job's own routine, one at a time, the last added first.
  void AddChildJob(Job childJob);
  Job CreateAndAddChildJob(Routine routine);
  void RemoveChildJob(const Job& childJob);

  // Called once when the work ends, but not when an exception or JobManager::KillAllJobs ends it.
  Subscription OnJobComplete(CompleteAction action);
  void Unsubscribe(Subscription subscription);

  std::string ToString() const;
  bool operator==(const Job&) const = default;

 private:
  struct State;

  static Routine StartAndWait(Job job);
  static Routine DoWork(std::shared_ptr<State> state);
  static Routine RunChildJobs(std::shared_ptr<State> state);

  std::shared_ptr<State> m_state;
};

}  // namespace skarnel
