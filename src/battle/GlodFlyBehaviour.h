#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// The picture of one flying pickup: each frame it stands where its piece of the run's flights
// (PickupFlights, by `pieceId`) is, in its parent's space (the battle screen root's), and mirrors
// the piece's amount and state; when the piece has arrived (and been credited) or was dropped
// with the run, its object goes.
class GlodFlyBehaviour : public engine::Behaviour {
 public:
  int pieceId = 0;
  int num = 1;
  engine::Vector3 End1Pos;
  engine::Vector3 End2pos;
  int state = 1;  // 1 scatter, 2 wait, 3 home in, 10 arrived
  float speed = 10.0f;
  float stateTime = 1.0f;

 protected:
  void Update() override;
};
