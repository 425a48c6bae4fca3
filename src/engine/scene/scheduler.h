#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

namespace skarnel {

struct RunningRoutine {
  RunningRoutine(Routine routine, Ref<Component> runBy) : runner(std::move(routine)), host(runBy) {}
  bool HasEnded() const { return isStopped || !host || runner.IsDone(); }

  RoutineRunner runner;
  Ref<Component> host;
  bool isStopped = false;
};

// Runs routines and delayed calls. Stopping one only marks it; it is freed between frames, when none is running.
class Scheduler {
 public:
  RoutineHandle Start(Ref<Component> host, Routine routine);
  void StopRoutines(Ref<Component> host);
  void StopRoutinesOfInactiveHosts();

  void AddCall(Ref<Component> owner, std::string name, float delay, float interval, std::function<void()> callback);
  void CancelCalls(Ref<Component> owner, std::string_view name);
  bool HasCall(Ref<Component> owner, std::string_view name) const;

  // Whether it ran any call or stepped any routine.
  bool RunDue();
  void Sweep();
  // The game time of the first call or wait that may be due. Waits for a bare condition count for nothing.
  std::optional<double> NextDueTime() const;

 private:
  struct Call {
    Ref<Component> owner;
    std::string name;
    std::function<void()> callback;
    double due = 0;
    float interval = 0;
    std::uint64_t frame = 0;
    bool isOver = false;
  };

  bool RunCalls();
  bool RunRoutines();

  std::vector<std::shared_ptr<RunningRoutine>> m_routines;
  std::vector<std::unique_ptr<Call>> m_calls;
  std::optional<double> m_runningCallDue;
};

}  // namespace skarnel
