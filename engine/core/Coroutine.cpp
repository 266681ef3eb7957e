#include "engine/core/Coroutine.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::detail {

void BeginWait(CoroutineWait& wait, CoroutineWait::Kind kind, double seconds,
               std::function<bool()>* condition) {
  std::unique_ptr<std::function<bool()>> owned(condition);
  Engine& engine = Engine::Get();
  if (std::isnan(seconds)) {
    // A wait that could never end: go on in the next frame instead of hanging the routine.
    Log::Error("A coroutine was asked to wait NaN seconds; it goes on in the next frame");
    seconds = 0;
  }
  wait.kind = kind;
  wait.sinceFrame = engine.Clock().frameCount;
  wait.condition = owned ? std::move(*owned) : std::function<bool()>();
  switch (kind) {
    case CoroutineWait::Kind::ScaledSeconds: wait.until = engine.Clock().time + seconds; break;
    case CoroutineWait::Kind::RealSeconds: wait.until = engine.Clock().realtime + seconds; break;
    default: wait.until = 0; break;
  }
}

}  // namespace engine::detail
