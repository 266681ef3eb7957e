/*
 * Produces the save stamps from the system clock, or from the fixed time while one is set.
 */
#include "data/save/GameClock.h"

#include <algorithm>
#include <chrono>
#include <limits>

// Subtracts in 64 bits before clamping, so no input near today's times can wrap: 1262304060 gives
// 60.
int32_t GameClock::FromUnixSeconds(int64_t unixSeconds) {
  const int64_t stamp = unixSeconds - kEpoch2010;
  return static_cast<int32_t>(std::clamp<int64_t>(stamp, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t GameClock::Now() {
  if (fixed_) return *fixed_;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return FromUnixSeconds(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}
