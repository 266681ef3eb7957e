#include "battle/UnitPoints.h"

#include "battle/BUnitbase.h"
#include "engine/core/Transform.h"

engine::Vector3 UnitPoints::Shoot(const BUnitbase* unit) {
  return unit != nullptr ? unit->Position() + kShootOffset : engine::Vector3();
}

engine::Vector3 UnitPoints::Head(const BUnitbase* unit) {
  return unit != nullptr ? unit->Position() + kHeadOffset : engine::Vector3();
}

engine::Vector3 UnitPoints::ContainerWorld(const BUnitbase* unit) {
  if (unit == nullptr) return {};
  if (engine::Transform* c = unit->View().ModelTrans()) return c->Position();
  return unit->Position();
}
