#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// A billboard: after every update, turns its object to the battle camera's world rotation.
// Nothing while no battle camera was found (GlobalScripts).
class LookAtCamera : public engine::Behaviour {
 public:
  // World rotations as Euler degrees (the engine's order: z, then x, then y).
  static engine::Vector3 WorldEuler(const engine::Transform* transform);
  static void SetWorldEuler(engine::Transform* transform, engine::Vector3 degrees);

 protected:
  void LateUpdate() override;
};
