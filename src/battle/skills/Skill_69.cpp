/*
 * Runs the same search twice, first to allow the cast and again at the revival, so the unit is
 * picked by the state at that moment, and the step does nothing when none is left.
 */
#include "battle/skills/Skill_69.h"

#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/skills/SkillView.h"

std::shared_ptr<BUnitbase> Skill_69::FirstCandidate() const {
  for (const auto& u : BattleField::Current().OwnSideList(*player)) {
    if (u && u->BDie() && !u->bfuhuoshufuhuo) return u;
  }
  return nullptr;
}

bool Skill_69::CanPlay() { return SkillBase::CanPlay() && FirstCandidate() != nullptr; }

void Skill_69::Update() {
  AdvanceTime();
  if (After(0, 0.1f)) {
    if (auto u = FirstCandidate()) {
      u->bfuhuoshufuhuo = true;
      u->ReviveHero(1.0f);
      u->bAction = false;
      SkillView::Current().Step(*player, SkillID, "revive " + std::to_string(u->ID));
    }
  }
  EndAt(1.5f);
}
