#pragma once

#include <cstdint>
#include <type_traits>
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

  // The per-frame passes a behaviour takes part in: one bit each for FixedUpdate, Update and
  // LateUpdate. The engine visits a behaviour in a pass only when its type overrides that
  // function (worked out from the type when the component is added; a type the engine cannot
  // see takes part in all three).
  enum Pass : uint8_t { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4, kAllPasses = 7 };
  template <class T>
  static constexpr uint8_t PassesOf() {
    static_assert(std::is_base_of_v<Behaviour, T>);
    // `&T::F` has the type of a pointer to a member of the class that last declared F: still
    // Behaviour's own when no class on the way to T overrides it. An override that this class
    // cannot name (a private one) fails the test too, and so counts as an override.
    uint8_t passes = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; }) {
      passes |= kFixedUpdatePass;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; }) {
      passes |= kUpdatePass;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; }) {
      passes |= kLateUpdatePass;
    }
    return passes;
  }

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
  bool startListed_ = false;  // in the engine's list of behaviours waiting for Start
  uint8_t passes_ = kAllPasses;
  uint64_t createdFrame_ = 0;
  uint64_t order_ = 0;  // creation order among the engine's behaviours
  std::vector<CoroutineId> routines_;  // started here and perhaps still running
};

}  // namespace engine
