#include "engine/scene/clock.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/faults.h"

namespace skarnel {
namespace {

constexpr double kLongestGameStep = 0.25;

Clock::WallTimePoint::duration ToDuration(double seconds) {
  return std::chrono::round<Clock::WallTimePoint::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

Clock::WallTimePoint Clock::WallTime() const {
  return m_virtualEpoch ? *m_virtualEpoch + ToDuration(m_realTime) : std::chrono::system_clock::now();
}

void Clock::UseVirtualWallTime(WallTimePoint now) { m_virtualEpoch = now - ToDuration(m_realTime); }

void Clock::After(double seconds, std::function<void()> callback) {
  m_timers.emplace(m_realTime + seconds, std::move(callback));
}

std::optional<double> Clock::SecondsToNextTimer() const {
  if (m_timers.empty()) return std::nullopt;
  return m_timers.begin()->first - m_realTime;
}

void Clock::Advance(double seconds, double rested) {
  rested = std::clamp(rested, 0.0, seconds);
  // A step spans the time since the last one. A change of focus is told with the input that ended that wait, so the
  // wait passed as things stood before it: a return from the background adds no game time, nor foreground time, for the
  // time away.
  const bool wasPaused = std::exchange(m_wasPaused, m_paused);
  const double gameStep = wasPaused ? 0 : rested + std::min(seconds - rested, kLongestGameStep);
  ++m_frame;
  m_realTime += seconds;
  if (wasPaused) m_backgroundTime += seconds;
  m_gameTime += gameStep;
  m_realDelta = static_cast<float>(seconds);
  m_delta = static_cast<float>(gameStep);

  std::vector<std::function<void()>> due;
  while (!m_timers.empty() && m_timers.begin()->first <= m_realTime + kSlack) {
    due.push_back(std::move(m_timers.extract(m_timers.begin()).mapped()));
  }
  for (const auto& callback : due) Guarded("timer", callback);
}

}  // namespace skarnel
