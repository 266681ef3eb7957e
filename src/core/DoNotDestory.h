#pragma once

#include "engine/core/Behaviour.h"

// Keeps its scene object across level loads, from its first frame on. Placed in scenes.
class DoNotDestory : public engine::Behaviour {
 protected:
  void Start() override;
};
