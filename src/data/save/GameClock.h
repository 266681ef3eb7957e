#pragma once

#include <cstdint>
#include <optional>

// The game clock of the save stamps: whole seconds from 2010-01-01 00:00:00 UTC to the current
// UTC time, truncated toward zero, as a 32-bit signed integer. A stamp of 0 means never.
class GameClock {
 public:
  // Seconds of the Unix epoch at 2010-01-01 00:00:00 UTC.
  static constexpr int64_t kEpoch2010 = 1262304000;

  // Now on the game clock (the set time when a test has set one).
  static int32_t Now();
  // The game-clock stamp of a Unix time in seconds, clamped to the 32-bit range.
  static int32_t FromUnixSeconds(int64_t unixSeconds);

  // Tests: fixes the clock at `stamp`; nothing returns to the system clock.
  static void SetNow(std::optional<int32_t> stamp) { fixed_ = stamp; }

 private:
  static inline std::optional<int32_t> fixed_;
};
