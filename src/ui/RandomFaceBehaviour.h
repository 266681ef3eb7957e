#pragma once

#include "engine/core/Behaviour.h"

// Every 2 s turns the object to face left or right at random (51 chances in 101 flipped).
class RandomFaceBehaviour : public engine::Behaviour {
 public:
  float ctime = 2;

 protected:
  void Update() override;
};
