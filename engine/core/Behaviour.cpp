/*
 * Hands enabling and coroutines to the engine, naming this behaviour as the owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// A copy keeps the settings, not the lifecycle: it wakes and starts on its own.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

void Behaviour::SetEnabled(bool enabled) {
  // Without an engine or an object, only the flag changes.
  if (Engine* engine = Engine::Current(); engine != nullptr && GetGameObject() != nullptr) {
    engine->SetBehaviourEnabled(this, enabled);
  } else {
    enabled_ = enabled;
  }
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && GetGameObject() != nullptr &&
         GetGameObject()->ActiveInHierarchy();
}

CoroutineId Behaviour::StartCoroutine(Coroutine routine) {
  return Engine::Get().StartRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineId id) {
  // Id 0 must stop here: StopAllCoroutines() passes 0 to mean every routine, so forwarding it
  // would stop them all.
  if (id != 0) Engine::Get().StopRoutines(this, id);
}

void Behaviour::StopAllCoroutines() { Engine::Get().StopRoutines(this, 0); }

}  // namespace engine
