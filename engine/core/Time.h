#pragma once

#include <cstdint>

namespace engine {

// The current engine's clocks.
class Time {
 public:
  static float DeltaTime();            // scaled
  static float UnscaledDeltaTime();
  static double GameTime();            // sum of scaled deltas
  static double RealtimeSinceStartup();
  static uint64_t FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative values are refused
  // The fixed-step pass (Engine::SetFixedDeltaTime): its step and the game time it has reached.
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static double FixedTime();
};

}  // namespace engine
