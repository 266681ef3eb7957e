// Falls as a battle makes them: through the unit's own hit intake, so the death state, its
// reaction (the view's shake, a monster's rewards for its killer) and the one-second countdown to
// the release follow as in play. A test that needs a fallen unit uses these, not SetHP(0).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "battle/BUnitbase.h"
#include "battle/DamageResult.h"

namespace battletest {

// Hits `unit` until it falls (a few hits at most: shields and damage reductions take their share
// of each). `attacker` is the killer a monster rewards; none for a fall without one. Returns
// whether the unit fell.
inline bool FellByHit(BUnitbase& unit, const std::shared_ptr<BUnitbase>& attacker = nullptr) {
  for (int hit = 0; hit < 8 && !unit.BDie(); ++hit) {
    DamageResult damage;
    damage.Damage = static_cast<int>(std::min<long long>(4LL * std::max({unit.MaxHp(), unit.HP(), 1}), INT_MAX / 2));
    damage.AttackUnit = attacker;
    unit.DecHp(damage, true, "");
  }
  EXPECT_TRUE(unit.BDie()) << "unit " << unit.ID << " stood eight killing hits";
  return unit.BDie();
}

}  // namespace battletest
