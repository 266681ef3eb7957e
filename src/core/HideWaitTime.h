#pragma once

#include "engine/core/Behaviour.h"

// Hides its object once more than WaitTime seconds of game time have passed since it was last
// enabled.
class HideWaitTime : public engine::Behaviour {
 public:
  float WaitTime = 3;
  float enableTime = 0;

  void Hide();

 protected:
  void OnEnable() override;
  void Update() override;
};
