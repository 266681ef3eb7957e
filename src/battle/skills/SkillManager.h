#pragma once

#include <memory>
#include <vector>

#include "battle/skills/SkillBase.h"

class BUnitbase;

// A unit's ordered skill list; created by the unit's constructor and owned by it.
class SkillManager {
 public:
  explicit SkillManager(BUnitbase* _player) : player(_player) {}

  void AddSKill(int id);
  void CleanSkill() { SkillList.clear(); }
  std::shared_ptr<SkillBase> GetCanUseSkill();
  void UpdateCD();
  void ClearActiveSkillCD();
  // The first skill's cooldown falls by one; nothing without skills.
  void ActiveSkillCDjian1();

  BUnitbase* player = nullptr;
  std::vector<std::shared_ptr<SkillBase>> SkillList;
};
