#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace skarnel {

// The only source of time. It moves once per frame, by whatever step the caller gives it.
// The sooner of two times, where none means never.
inline std::optional<double> Sooner(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return a ? a : b;
  return std::min(*a, *b);
}

class Clock {
 public:
  using WallTimePoint = std::chrono::system_clock::time_point;

  // Deadlines are sums of floats; without this slack a wait of six frames could take seven.
  static constexpr double kSlack = 1e-4;

  // Seconds. Game time stands still in the background and skips hitches; real time does neither.
  double GameTime() const { return m_gameTime; }
  double RealTime() const { return m_realTime; }
  // Real time less the time spent in the background: what a sound, held there, takes to end.
  double ForegroundTime() const { return m_realTime - m_backgroundTime; }
  float Delta() const { return m_delta; }
  float RealDelta() const { return m_realDelta; }
  std::uint64_t Frame() const { return m_frame; }

  WallTimePoint WallTime() const;
  // From now on the wall time is `now` plus the real time that passes, and no longer the system's.
  void UseVirtualWallTime(WallTimePoint now);

  // Calls back once, in the first frame after that much real time.
  void After(double seconds, std::function<void()> callback);

  // Real seconds until the first one-shot timer is due.
  std::optional<double> SecondsToNextTimer() const;

  void SetPaused(bool paused) { m_paused = paused; }
  bool IsPaused() const { return m_paused; }
  // `rested` is the part of the step that the main loop slept on purpose: game time takes it whole, and only the rest
  // counts as a hitch.
  void Advance(double seconds, double rested = 0);

 private:
  double m_gameTime = 0;
  double m_realTime = 0;
  double m_backgroundTime = 0;
  float m_delta = 0;
  float m_realDelta = 0;
  std::uint64_t m_frame = 0;
  bool m_paused = false;
  bool m_wasPaused = false;
  std::optional<WallTimePoint> m_virtualEpoch;
  std::multimap<double, std::function<void()>> m_timers;
};

}  // namespace skarnel
