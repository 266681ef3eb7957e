#pragma once

#include "engine/core/Behaviour.h"

// A billboard that turns only about the vertical axis: after every update its world rotation
// becomes (own x, the battle camera's y, own z). Nothing without a battle camera.
class LookAtCameraY : public engine::Behaviour {
 protected:
  void LateUpdate() override;
};
