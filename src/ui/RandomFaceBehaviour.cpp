/*
 * Counts ctime down each frame and, once it drops below zero, restarts it and picks a new yaw.
 */
#include "ui/RandomFaceBehaviour.h"

#include "battle/base/BattleFuncion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RandomFaceBehaviour::Update() {
  ctime -= engine::Time::DeltaTime();
  if (ctime >= 0) return;
  ctime = 2;
  const bool flipped = BattleFuncion::GetRandomPCT() >= 50;
  GetTransform()->SetLocalEulerAngles({0, flipped ? 180.0f : 0.0f, 0});
}
