#pragma once

#include "engine/core/Component.h"

// Marks a legacy unit's model with the unit's unique id.
class UnitBehaviour : public engine::Component {
 public:
  int OwnerUID = 0;
};
