#include "battle/skills/SkillManager.h"

void SkillManager::AddSKill(int id) {
  if (id == 0) return;
  SkillList.push_back(std::make_shared<SkillBase>(id, player));
}

std::shared_ptr<SkillBase> SkillManager::GetCanUseSkill() {
  for (const std::shared_ptr<SkillBase>& skill : SkillList) {
    if (skill->CanPlay()) return skill;
  }
  return nullptr;
}

void SkillManager::UpdateCD() {
  for (const std::shared_ptr<SkillBase>& skill : SkillList) skill->currentCD -= 1;
}

void SkillManager::ClearActiveSkillCD() {
  if (!SkillList.empty()) SkillList.front()->currentCD = 0;
}

void SkillManager::ActiveSkillCDjian1() {
  if (!SkillList.empty()) SkillList.front()->currentCD -= 1;
}
