/*
 * Converts between time points and Unix seconds, and derives the current timestamp, the zone
 * offset and a seed from the wall time of the shared Clock.
 */
#include <cmath>
#include <ctime>

#include "engine/scene/clock.h"
#include "engine/shared_state.h"
#include "foundation/util/util.h"

namespace skarnel::Util {

using std::chrono::duration_cast;
using std::chrono::system_clock;

std::int64_t ToUnixTimestamp(system_clock::time_point dt) {
  return duration_cast<std::chrono::seconds>(dt.time_since_epoch()).count();
}

system_clock::time_point FromUnixTimestamp(std::int64_t timestamp) {
  return system_clock::time_point(std::chrono::seconds(timestamp));
}

int CurrentUTCTimestamp() { return static_cast<int>(ToUnixTimestamp(Shared<Clock>().WallTime())); }

double GetTimeZone() {
  const std::time_t now = system_clock::to_time_t(Shared<Clock>().WallTime());
  std::tm local{};
  localtime_r(&now, &local);
  constexpr double kSecondsPerTenthOfHour = 360;
  // tm_gmtoff counts seconds east of UTC: 19800 / 360 is 55, so 5.5 hours, while 20700 gives 57.5,
  // rounded to 58, so 5.8.
  return std::round(static_cast<double>(local.tm_gmtoff) / kSecondsPerTenthOfHour) / 10;
}

unsigned ShuffleSeed() {
  const auto now = duration_cast<std::chrono::milliseconds>(Shared<Clock>().WallTime().time_since_epoch());
  // The seed is the millisecond within the second, from 0 to 999.
  return static_cast<unsigned>(now.count() % 1000);
}

}  // namespace skarnel::Util
