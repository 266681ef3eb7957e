#include "battle/ParabolaBehaviour.h"

#include <cmath>
#include <utility>

#include "battle/BattleComponents.h"
#include "battle/UnitPoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::Transform;
using engine::Vector3;

void ParabolaBehaviour::Shoot(BUnitbase* player, std::shared_ptr<BUnitbase> target, HitUnitBack back) {
  // The aim is read before the target moves into the call: arguments are evaluated in no fixed
  // order, and one compiler would otherwise aim at a target already moved from.
  const Vector3 from = UnitPoints::Shoot(player);
  const Vector3 to = UnitPoints::Head(target.get());
  ShootAt(from, to, std::move(target), std::move(back));
}

void ParabolaBehaviour::ShootAt(Vector3 from, Vector3 to, std::shared_ptr<BUnitbase> target,
                                HitUnitBack back) {
  Back = std::move(back);
  Target = std::move(target);
  Transform* parent = GetTransform()->Parent();
  auto marker = [parent](const char* name, Vector3 local) {
    engine::GameObject* obj = engine::GameObject::Create(name, parent);
    obj->GetTransform()->SetLocalScale(Vector3::One());
    obj->GetTransform()->SetLocalPosition(local);
    return obj->GetTransform();
  };
  pointA = marker("pointA", from);
  pointB = marker("pointB", to);
  Init();
}

void ParabolaBehaviour::Init() {
  const Vector3 a = pointA ? pointA->LocalPosition() : Vector3();
  const Vector3 b = pointB ? pointB->LocalPosition() : Vector3();
  GetTransform()->SetLocalPosition(a);
  Gravity = Vector3();
  dTime = 0;
  time = ShotSpeed > 0 ? std::fabs(a.x - b.x) / ShotSpeed : 0.0f;
  if (!(time > 0) || !std::isfinite(time)) {
    // No horizontal distance (or no speed): there is no arc to fly; the projectile lands at its
    // first step instead of dividing by a zero flight time.
    time = 0;
    g = 0;
    speed = Vector3();
    landNow_ = true;
    return;
  }
  landNow_ = false;
  const float dy = std::fabs(b.y - a.y);
  const float drop = dy > 150.0f ? -2.0f * dy : -300.0f;
  g = drop / time;
  speed = {(b.x - a.x) / time, (b.y - a.y) / time - g * time / 2, 0};
}

void ParabolaBehaviour::Step(float dt) {
  if (bend) return;
  if (landNow_) {
    if (pointB) GetTransform()->SetLocalPosition(pointB->LocalPosition());
    End();
    return;
  }
  dTime += dt;
  Gravity.y += g * dt;
  const Vector3 v = speed + Gravity;
  GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + v * dt);
  currentAngle.z = std::atan(v.y / speed.x) * 57.29578f;
  GetTransform()->SetLocalEulerAngles(currentAngle);
  const Vector3 aim = pointB ? pointB->LocalPosition() : Vector3();
  const float d = (GetTransform()->LocalPosition() - aim).Length();
  if (d < 28.0f) {
    End();
  } else if (d > 1000.0f) {
    bend = true;
    DestroyMarkers();
    engine::Destroy(GetGameObject());
  }
}

void ParabolaBehaviour::End() {
  if (bend) return;
  bend = true;
  engine::Destroy(GetGameObject(), 0.1f);
  DestroyMarkers();
  HitUnitBack back = std::move(Back);
  Back = nullptr;
  if (back) back(Target);
}

void ParabolaBehaviour::FixedUpdate() { Step(engine::Time::FixedDeltaTime()); }

void ParabolaBehaviour::DestroyMarkers() {
  if (Transform* a = pointA.Get()) engine::Destroy(a->GetGameObject());
  if (Transform* b = pointB.Get()) engine::Destroy(b->GetGameObject());
}

namespace {
// Named for templates also where the boot's registration does not run (tests of the battle).
const bool kRegistered = (RegisterBattleComponents(), true);
}  // namespace
