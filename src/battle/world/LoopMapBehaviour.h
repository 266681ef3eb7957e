#pragma once

#include "engine/core/Behaviour.h"

// The scrolling map's behaviour slot: it carries nothing yet.
class LoopMapBehaviour : public engine::Behaviour {
 protected:
  void Awake() override {}
};
