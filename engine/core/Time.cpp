/*
 * Static access to the clocks of the current engine: no state is kept here, so a call needs an
 * engine that Engine::Get can return.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

float Time::DeltaTime() { return Engine::Get().Clock().delta; }
float Time::UnscaledDeltaTime() { return Engine::Get().Clock().unscaledDelta; }
double Time::GameTime() { return Engine::Get().Clock().time; }
double Time::RealtimeSinceStartup() { return Engine::Get().Clock().realtime; }
uint64_t Time::FrameCount() { return Engine::Get().Clock().frameCount; }
float Time::FixedDeltaTime() { return Engine::Get().FixedDeltaTime(); }
void Time::SetFixedDeltaTime(float seconds) { Engine::Get().SetFixedDeltaTime(seconds); }
double Time::FixedTime() { return Engine::Get().Clock().fixedTime; }
float Time::TimeScale() { return Engine::Get().Clock().timeScale; }

void Time::SetTimeScale(float scale) {
  // Refuses negative values, NaN and infinity, and the former scale stays in force; 0 is accepted.
  if (!(scale >= 0.0f) || !std::isfinite(scale)) {
    Log::Error("Time scale must be 0 or more");
    return;
  }
  Engine::Get().Clock().timeScale = scale;
}

}  // namespace engine
