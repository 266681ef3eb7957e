#pragma once

#include <memory>
#include <vector>

class BUnitbase;
class SkillBase;

// A unit's skills in order of addition (the active skill first, the basic attack last), the
// factory from skill id to skill class, the per-round cooldown step and the choice of the skill
// the unit would cast now. Created and owned by the unit.
class SkillManager {
 public:
  explicit SkillManager(BUnitbase* _player) : player(_player) {}

  BUnitbase* player = nullptr;
  std::vector<std::shared_ptr<SkillBase>> SkillList;

  // Makes the skill of that id with its class and appends it; id 0 and ids without a record
  // ("addskil config null id=" + id) add nothing, and so do records that are neither active nor
  // named by the class table.
  void AddSKill(int id);
  void CleanSkill() { SkillList.clear(); }
  // None while the unit is frozen or stunned; else the first skill whose CanPlay holds.
  std::shared_ptr<SkillBase> GetCanUseSkill();
  // Every skill's cooldown falls by one (no lower bound).
  void UpdateCD();
  // The first skill's cooldown becomes 0 / falls by one; nothing for a unit without skills.
  void ClearActiveSkillCD();
  void ActiveSkillCDjian1();

  // The skill object the factory makes for an id and owner (nothing: no skill), without adding it.
  static std::shared_ptr<SkillBase> MakeSkill(int id, BUnitbase* owner);
};
