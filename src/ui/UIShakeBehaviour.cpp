#include "ui/UIShakeBehaviour.h"

#include <cstdint>

#include "battle/base/MersenneTwister.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// A whole number from -range to range from the shakes' own generator.
int Offset(int range) {
  static MersenneTwister generator(20240917u);
  if (range <= 0) return 0;
  return static_cast<int>(generator.rand(0u, static_cast<uint32_t>(2 * range))) - range;
}

}  // namespace

void UIShakeBehaviour::Shake(float seconds) {
  ShakeTime = seconds;
  maxtime = seconds;
  SetEnabled(true);
}

void UIShakeBehaviour::Update() {
  ShakeTime -= engine::Time::DeltaTime();
  if (ShakeTime > 0) {
    const int a = Offset(shakex);
    const int b = Offset(shakey);
    // A shake of no length has nothing to scale by: it stays at rest.
    const float share = maxtime > 0 ? ShakeTime / maxtime : 0;
    GetTransform()->SetLocalPosition({share * static_cast<float>(a), share * static_cast<float>(b), 0});
    return;
  }
  GetTransform()->SetLocalPosition({0, 0, 0});
  SetEnabled(false);
}
