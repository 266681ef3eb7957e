#include "battle/skills/SkillBase.h"

#include "battle/BUnitbase.h"
#include "data/config/DataManager.h"

// The skill framework proper (cast, timeline, effect entries) is built on top of this minimal
// base; until then a skill plays nothing and ends on its first frame.

SkillBase::SkillBase(int id, BUnitbase* _player) : SkillID(id), player(_player) {
  skillConfig = DataManager::Instance().GetSkillConfig(id);
  if (skillConfig) {
    castTargetType = skillConfig->Cast_target_type;
    CDMax = currentCD = skillConfig->Cd;
  }
}

std::string SkillBase::GetAniName() { return "attack"; }

void SkillBase::OnPlay() {
  currentPlayTime = 0;
  currentIndex = 0;
  currentCD = CDMax;
  bPlay = true;
}

void SkillBase::OnEnd() {
  if (player != nullptr) player->PlaySkillBack(this);
  bPlay = false;
}

bool SkillBase::CanPlay() { return currentCD <= 0; }

void SkillBase::Update() {
  if (!bPlay) return;
  OnEnd();
}
