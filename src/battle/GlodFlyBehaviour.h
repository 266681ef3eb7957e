#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class GlodFlyBehaviour;

// What a pickup does on arrival.
using GoldFlyBack = std::function<void(GlodFlyBehaviour*)>;

// One flying pickup, on scaled frame time: it scatters to a point within 60 units of its spawn,
// waits a second, homes in on its counter and, on arrival, calls FlyBack once and destroys its
// object. Positions are local to its parent.
class GlodFlyBehaviour : public engine::Behaviour {
 public:
  int num = 1;
  GoldFlyBack FlyBack;
  engine::Vector3 startpos;
  engine::Vector3 End1Pos;
  engine::Vector3 End2pos;
  int state = 1;  // 1 scatter, 2 wait, 3 home in, 10 arrived
  float speed = 10.0f;
  float stateTime = 1.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  // Moves toward `to` by the frame's share of the distance left; true when closer than 5.
  bool MoveToward(engine::Vector3 to, float dt);
};
