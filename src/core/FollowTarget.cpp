/*
 * Copies the target's position only; rotation and scale stay untouched.
 */
#include "core/FollowTarget.h"

void FollowTarget::Update() {
  if (engine::Transform* target = Target.Get()) GetTransform()->SetPosition(target->Position());
}
