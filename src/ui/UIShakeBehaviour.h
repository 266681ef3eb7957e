#pragma once

#include "engine/core/Behaviour.h"

// A decaying shake of the object's local position: each frame a whole-number offset up to
// `shakex` / `shakey` units, scaled by the time left over the shake's length; back at (0, 0, 0)
// and disabled when the time is up. The offsets are decoration: they come from a generator of the
// shakes' own, never the battle's random source, so a shaken battle keeps its rolls.
class UIShakeBehaviour : public engine::Behaviour {
 public:
  float ShakeTime = 0;
  float maxtime = 1;
  int shakex = 3;
  int shakey = 3;

  // Starts a shake of `seconds` and enables the behaviour.
  void Shake(float seconds);

 protected:
  void Awake() override { ShakeTime = 0; }
  void Update() override;
};
