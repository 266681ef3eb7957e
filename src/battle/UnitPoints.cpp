/*
 * Both points depend only on the unit's logical position, and a null unit yields a
 * default-constructed vector.
 */
#include "battle/UnitPoints.h"

#include "battle/BUnitbase.h"

engine::Vector3 UnitPoints::Shoot(const BUnitbase* unit) {
  return unit != nullptr ? unit->Position() + kShootOffset : engine::Vector3();
}

engine::Vector3 UnitPoints::Head(const BUnitbase* unit) {
  return unit != nullptr ? unit->Position() + kHeadOffset : engine::Vector3();
}
