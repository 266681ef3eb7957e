#include "engine/core/Coroutine.h"

#include "engine/core/Engine.h"

namespace engine::detail {

void BeginWait(CoroutineWait& wait, CoroutineWait::Kind kind, double seconds,
               std::function<bool()>* condition) {
  std::unique_ptr<std::function<bool()>> owned(condition);
  Engine& engine = Engine::Get();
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
