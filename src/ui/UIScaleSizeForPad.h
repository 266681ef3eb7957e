#pragma once

#include "engine/core/Behaviour.h"

// Placed on a screen asset's root: the screen's uniform scale on a display whose height is 0.75
// of its width (within 0.01). Read by the screen manager when it creates the screen.
class UIScaleSizeForPad : public engine::Behaviour {
 public:
  float PadScaleSize = 1.2f;

  // Names the type for screen templates ("UIScaleSizeForPad", field "PadScaleSize"). Idempotent.
  static void Register();
};
