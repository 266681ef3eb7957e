#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class BUnitbase;

// The impact callback of a projectile: the unit it was aimed at.
using HitUnitBack = std::function<void(const std::shared_ptr<BUnitbase>&)>;

// One arrow-like projectile, carried by the projectile asset ("jian_effectpkg"): flies from the
// shooter's shoot point to the target's head point on a parabola, in the engine's fixed steps, and
// calls back once on impact. The projectile and its two marker objects share one parent (the
// battle root, or the scene top level when there is none), so all positions are local to it.
class ParabolaBehaviour : public engine::Behaviour {
 public:
  float ShotSpeed = 580.0f;
  float time = 0;
  engine::Ref<engine::Transform> pointA;
  engine::Ref<engine::Transform> pointB;
  float g = -10.0f;
  engine::Vector3 speed;
  engine::Vector3 Gravity;
  engine::Vector3 currentAngle;
  HitUnitBack Back;
  std::shared_ptr<BUnitbase> Target;
  float dTime = 0;
  bool bend = false;

  // Launches from player's shoot point toward target's head point (UnitPoints); back(target) on
  // impact.
  void Shoot(BUnitbase* player, std::shared_ptr<BUnitbase> target, HitUnitBack back);
  // The same between two positions in the projectile's parent space (the markers go there).
  void ShootAt(engine::Vector3 from, engine::Vector3 to, std::shared_ptr<BUnitbase> target, HitUnitBack back);
  // The launch from the markers' local positions.
  void Init();
  // One fixed step of dt seconds.
  void Step(float dt);
  // Impact: once; the projectile goes 0.1 s later, the markers at once, then the callback.
  void End();

 protected:
  void FixedUpdate() override;

 private:
  void DestroyMarkers();
  bool landNow_ = false;  // a launch with no horizontal distance lands at its first step
};
