#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace engine {

using CoroutineId = uint64_t;

// A component with engine callbacks. The engine calls them in the order of the frame contract
// (docs/frame-contract.md); an exception escaping one is logged and the frame goes on.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other);
  ~Behaviour() override = default;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Runs `routine` now up to its first wait; later steps run in the engine's waits pass while
  // the object is active. Returns 0 when it could not start.
  CoroutineId StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

 protected:
  friend class Engine;
  friend class GameObject;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Once per fixed step of game time (Engine::SetFixedDeltaTime), zero or more times a frame,
  // before Update; Time::DeltaTime answers the fixed step meanwhile.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnLevelWasLoaded(int level) { (void)level; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

 private:
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyCalled_ = false;
  uint64_t createdFrame_ = 0;
  std::vector<CoroutineId> routines_;  // started here and perhaps still running
};

}  // namespace engine
