#pragma once

#include <memory>

class BUnitbase;
class SkillBase;

// The kind of one hit. SkillBase::GetDamage makes Normal, Miss and Crit; BUnitbase::DecHp turns a
// hit absorbed by a shield into Mianyi; status-effect damage is Buff (no attacker effects).
enum class EDamageType { Normal = 0, Miss = 1, Crit = 2, Mianyi = 3, Buff = 4 };

// One hit, copied by value wherever it is passed. A Miss still carries the damage computed for
// it; DecHp takes nothing for a miss. The attacker and the skill are held while the record lives
// (a projectile in flight keeps them readable); none for perk and status-effect hits.
struct DamageResult {
  EDamageType Type = EDamageType::Normal;
  int Damage = 0;
  std::shared_ptr<BUnitbase> AttackUnit;
  std::shared_ptr<SkillBase> skill;
};
