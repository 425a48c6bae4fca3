/*
 * Keeps delayed calls sorted by due time and runs them as the clock is moved, skipping those whose
 * owner's token is gone.
 */
#include "server/scheduler.h"

#include <algorithm>
#include <utility>

namespace skarnel::server {

void Scheduler::Advance(double seconds) {
  const double end = m_now + std::max(0.0, seconds);
  while (!m_calls.empty() && m_calls.begin()->first <= end) {
    // Taken out before it runs, so the call may add others, even ones that fall due within this
    // same step.
    const auto due = m_calls.extract(m_calls.begin());
    m_now = due.key();
    if (!due.mapped().owner.expired()) due.mapped().run();
  }
  m_now = end;
}

std::optional<double> Scheduler::SecondsToNextCall() const {
  for (const auto& [due, call] : m_calls) {
    if (!call.owner.expired()) return due - m_now;
  }
  return std::nullopt;
}

void Timers::After(double seconds, std::function<void()> call) {
  if (!m_alive) m_alive = std::make_shared<bool>();
  m_scheduler.m_calls.emplace(m_scheduler.Now() + std::max(0.0, seconds), Scheduler::Call{m_alive, std::move(call)});
}

}  // namespace skarnel::server
