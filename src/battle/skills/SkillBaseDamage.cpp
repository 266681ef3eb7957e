// The damage formula, SkillBase::GetDamage: every skill hit of the game passes through it.

#include "battle/skills/SkillBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/DamageResult.h"
#include "battle/base/BattleFuncion.h"
#include "battle/skills/BuffManager.h"

namespace {

// Converting a float outside int's range to int is undefined in C++, so NaN becomes 0 and values
// at or beyond 2^31 are pinned to the int limits first. The upper test uses 2147483648 because
// int's maximum, one less, has no exact float form.
int TruncDamage(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

float Pct(int value) { return static_cast<float>(value) * 0.01f; }

}  // namespace

// Only computes: health is changed by whoever applies the result, as HitUnit does with DecHp. A
// roll is drawn only when its chance is at least 1, and a miss skips the critical roll, so moving
// a step or its condition changes how many random numbers a hit uses up.
DamageResult SkillBase::GetDamage(BUnitbase* target, int attackpct) {
  DamageResult result;
  // lock() gives null when no shared_ptr owns the skill, where shared_from_this() would throw.
  result.skill = weak_from_this().lock();
  if (player == nullptr) return result;
  result.AttackUnit = player->weak_from_this().lock();
  if (target == nullptr) return result;
  BUnitbase& caster = *player;

  // 1-2. The skill bonus.
  float bonus = 0.0f;
  if (target->bBoss) bonus = Pct(caster.GetAtt(EAID_bossAddDamagepct));
  if (bnormalskill) {
    bonus += Pct(caster.GetAtt(EAID_normalskilldamageadd_pct));
  } else {
    bonus += Pct(caster.GetAtt(EAID_skilldamageadd_pct));
    if (caster.ID == 8 || caster.ID == 16) bonus = bonus / 3.0f;
  }

  // 3. The state bonus.
  float state = 0.0f;
  // Value1 names a buff type to look for on the target and Value2 the percentage it is worth.
  // Matching buffs add up: two of 20 make state 0.4.
  for (const std::shared_ptr<Buff>& buff : caster.buffManager->GetBuffbyType(BuffType_targetState_addDamage)) {
    if (buff->buffConfig && target->buffManager->BHaveBuffType(buff->buffConfig->Value1)) {
      state += Pct(buff->buffConfig->Value2);
    }
  }
  if (caster.buffManager->BHaveBuffType(BuffType_addDamage_lianxugongji) &&
      caster.lastAttackUnit.lock().get() == target) {
    state += 0.5f;
  }
  if (std::shared_ptr<Buff> fright = target->buffManager->FirstBuffOfType(BuffType_jingxia)) {
    if (fright->currentBuffTime == 1) state += 1.0f;
  }

  // 4. The base.
  float h = (static_cast<float>(attackpct) * 0.01f + bonus) * static_cast<float>(caster.Attack()) *
                (1.0f + state + Pct(caster.GetAtt(EAID_DamageAdd_pct)) - Pct(target->GetAtt(EAID_DamageDec_pct))) +
            static_cast<float>(caster.GetAtt(EAID_DamageAdd_num)) -
            static_cast<float>(target->GetAtt(EAID_DamageDec_num)) + 0.5f;
  // Example: attackpct 150, bonus 0.2, Attack 100 and state 0.5, with the other attributes 0, give
  // 1.7 * 100 * 1.5 + 0.5 = 255.5, cut to 255 at the end. The floor of 1 comes before the
  // multipliers, so a critical hit still scales a fully reduced hit.
  h = std::max(h, 1.0f);

  // 5. The dodge (a reinforcement is never missed, the roll is drawn all the same).
  bool missed = false;
  const int miss = std::min(target->GetAtt(EAID_Miss), 60);
  if (miss >= 1 && BattleFuncion::GetRandomPCT() < miss && !target->bjiubing) {
    result.Type = EDamageType::Miss;
    missed = true;
  }
  // 6. The critical hit.
  if (!missed) {
    const int crit = std::min(caster.GetAtt(EAID_Crit), 80);
    if (crit >= 1 && BattleFuncion::GetRandomPCT() < crit) {
      // 150 is the base percentage: CritDamage 0 multiplies by 1.5, CritDamage 50 by 2.
      h = h * static_cast<float>(caster.GetAtt(EAID_CritDamage) + 150) * 0.01f;
      result.Type = EDamageType::Crit;
    } else {
      result.Type = EDamageType::Normal;
    }
  }
  // 7. Double and triple basic attacks (also after a miss).
  if (bnormalskill) {
    const int twice = caster.GetAtt(EAID_normalskill_2damage);
    const int thrice = caster.GetAtt(EAID_normalskill_3damage);
    // A positive double chance rules out the triple one, even when the double roll fails.
    if (twice >= 1) {
      if (BattleFuncion::GetRandomPCT() < twice) h = h * 2.0f;
    } else if (thrice >= 1) {
      if (BattleFuncion::GetRandomPCT() < thrice) h = h * 3.0f;
    }
  }
  // 8. Damage from the caster's mana (both attributes read mana).
  const int mpDamage = caster.GetAtt(EAID_skill_addMPdamage);
  // Added after the multipliers, so critical and double hits do not scale it: 80 mana at 25 adds
  // 20. The product is taken in long long because two ints could overflow.
  if (mpDamage > 0) h += static_cast<float>(static_cast<long long>(caster.MP()) * mpDamage) * 0.01f;
  const int hpDamage = caster.GetAtt(EAID_skill_addHPdamage);
  if (hpDamage > 0) h += static_cast<float>(static_cast<long long>(caster.MP()) * hpDamage) * 0.01f;

  // 9.
  result.Damage = TruncDamage(h);

  // 10. Execution, outside the trial.
  if (BattleField::Current().MapID() != 400 && caster.buffManager->BHaveBuffType(BuffType_taotai) &&
      target->GetHPSliderValue() < (target->bBoss ? 0.05f : 0.1f)) {
    result.Damage = target->MaxHp();
  }
  return result;
}
