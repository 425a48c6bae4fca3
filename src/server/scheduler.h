#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace skarnel::server {

// The server's clock, in seconds since it started. It moves only when it is told to.
class Scheduler {
 public:
  double Now() const { return m_now; }

  // Runs what falls due, in order and each at its own time, so one long step equals many short ones.
  void Advance(double seconds);
  // Until the first call whose owner is still there.
  std::optional<double> SecondsToNextCall() const;

 private:
  friend class Timers;

  struct Call {
    std::weak_ptr<void> owner;
    std::function<void()> run;
  };

  double m_now = 0;
  std::multimap<double, Call> m_calls;
};

// Delayed calls that end with their owner.
class Timers {
 public:
  explicit Timers(Scheduler& scheduler) : m_scheduler(scheduler) {}
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  void After(double seconds, std::function<void()> call);
  void CancelAll() { m_alive.reset(); }

 private:
  Scheduler& m_scheduler;
  std::shared_ptr<void> m_alive;
};

}  // namespace skarnel::server
