#pragma once

#include "engine/core/Math.h"

class BUnitbase;

// Points of a unit that skills aim at. Projectiles fly between logical points (the unit's
// position plus fixed offsets, in the battle root's space), so a volley lands at the same step
// with or without the unit's scene objects. Pickups start at the unit's position (in the same
// space) for the same reason.
struct UnitPoints {
  static constexpr engine::Vector3 kShootOffset{0.0f, 60.0f, 0.0f};
  static constexpr engine::Vector3 kHeadOffset{0.0f, 90.0f, 0.0f};

  static engine::Vector3 Shoot(const BUnitbase* unit);
  static engine::Vector3 Head(const BUnitbase* unit);
};
