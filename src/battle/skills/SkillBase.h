#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/DamageResult.h"
#include "data/config/GameConfig_types.h"

class BUnitbase;

// One skill of a unit, made by the unit's SkillManager from its SkillConfig record and reused for
// every cast. Owned by the SkillManager through std::shared_ptr; the owner (player) outlives it.
// The damage formula GetDamage lives in DamageResult.cpp; the rest of the class (cooldowns, mana,
// the cast, the timeline, effect entries) in SkillBase.cpp.
class SkillBase : public std::enable_shared_from_this<SkillBase> {
 public:
  SkillBase(int id, BUnitbase* _player);
  virtual ~SkillBase() = default;
  SkillBase(const SkillBase&) = delete;
  SkillBase& operator=(const SkillBase&) = delete;

  // ---- Virtual slots, in order ----
  virtual std::string GetAniName();
  virtual void OnPlay();
  // BUnitbase::PlaySkillBack with this skill, bPlay cleared, and so on.
  virtual void OnEnd();
  virtual bool CanPlay();
  virtual void Update();

  // The damage formula through which every skill hit passes: the caster's and the target's
  // attributes, status effects and the rolls of the battle's random source, in single precision.
  // It changes no state apart from the rolls it draws.
  DamageResult GetDamage(BUnitbase* target, int attackpct);

  int SkillID = 0;
  BUnitbase* player = nullptr;
  bool bnormalskill = false;
  int CDMax = 1;
  std::shared_ptr<SkillConfig> skillConfig;
  int castTargetType = 4;
  int currentCD = 0;
  float MaxTime = 1.0f;
  float currentPlayTime = 0;
  int currentIndex = 0;
  std::vector<std::shared_ptr<BUnitbase>> TargetList;
  bool bPlay = false;
};
