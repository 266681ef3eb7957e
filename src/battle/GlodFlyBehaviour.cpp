#include "battle/GlodFlyBehaviour.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleGoldFlyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void GlodFlyBehaviour::Start() {
  End1Pos = GetTransform()->LocalPosition() + BattleGoldFlyManager::ScatterOffset(60.0f);
  state = 1;
}

bool GlodFlyBehaviour::MoveToward(engine::Vector3 to, float dt) {
  engine::Transform* t = GetTransform();
  const engine::Vector3 pos = t->LocalPosition();
  const float f = std::clamp(dt * speed, 0.0f, 1.0f);
  const engine::Vector3 next = pos + (to - pos) * f;
  t->SetLocalPosition(next);
  return (to - next).Length() < 5.0f;
}

void GlodFlyBehaviour::Update() {
  const float dt = engine::Time::DeltaTime();
  switch (state) {
    case 1:
      if (MoveToward(End1Pos, dt)) state = 2;
      break;
    case 2:
      stateTime -= dt;
      if (stateTime < 0) state = 3;
      break;
    case 3:
      if (MoveToward(End2pos, dt)) {
        state = 10;
        GoldFlyBack back = FlyBack;
        if (back) back(this);
        engine::Destroy(GetGameObject());
      }
      break;
    default:
      break;
  }
}
