#pragma once

#include "battle/skills/SkillBase.h"

// The revival (id 69): castable only while a fallen unit of the caster's side has not been
// brought back by it yet; after 0.1 s the first such unit in list order revives at full hit
// points and may act again this round; the action ends at 1.5 s. The record's entries are never
// applied.
class Skill_69 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "shifaduan"; }
  void OnPlay() override { SkillBase::OnPlay(); }
  bool CanPlay() override;
  void Update() override;

 private:
  std::shared_ptr<BUnitbase> FirstCandidate() const;
};
