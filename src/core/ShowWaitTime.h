#pragma once

#include "core/Timer.h"
#include "engine/core/Behaviour.h"

// On its first frame (once) hides its object and shows it again WaitTime seconds of game time
// later. The delay is a one-shot timer, so it runs while the object is hidden.
class ShowWaitTime : public engine::Behaviour {
 public:
  float WaitTime = 1;

  void Show(Timer* timer);

 protected:
  void Start() override;
};
