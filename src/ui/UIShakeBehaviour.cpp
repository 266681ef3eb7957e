#include "ui/UIShakeBehaviour.h"

#include "battle/base/BattleFuncion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void UIShakeBehaviour::Shake(float seconds) {
  ShakeTime = seconds;
  maxtime = seconds;
  SetEnabled(true);
}

void UIShakeBehaviour::Update() {
  ShakeTime -= engine::Time::DeltaTime();
  if (ShakeTime > 0) {
    const int a = BattleFuncion::GetRandom(-shakex, shakex);
    const int b = BattleFuncion::GetRandom(-shakey, shakey);
    // A shake of no length has nothing to scale by: it stays at rest.
    const float share = maxtime > 0 ? ShakeTime / maxtime : 0;
    GetTransform()->SetLocalPosition({share * static_cast<float>(a), share * static_cast<float>(b), 0});
    return;
  }
  GetTransform()->SetLocalPosition({0, 0, 0});
  SetEnabled(false);
}
