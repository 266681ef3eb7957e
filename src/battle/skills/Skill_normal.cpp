/*
 * Lands a basic hit on a freshly chosen enemy and then rolls for extras. The plain attack may add
 * gold and a second blow and leaves its ending to others; the elite attack may add a status
 * effect, then ends itself and returns its unit to idle.
 */
#include "battle/skills/Skill_normal.h"

#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/base/BattleFuncion.h"
#include "battle/BattleGoldFlyManager.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/EBuffType.h"
#include "battle/skills/SkillView.h"

Skill_normal::Skill_normal(int id, BUnitbase* _player) : SkillBase(id, _player) { bnormalskill = true; }

void Skill_normal::OnPlay() {
  SkillBase::OnPlay();
  const engine::Vector3 from = player->startPosition;
  const float dx = player->unitType == EUnitType::Hero ? 50.0f : -50.0f;
  SkillView::Current().Lunge(*player, from, from + engine::Vector3{dx, 0, 0}, 0.25f);
}

void Skill_normal::Update() {
  AdvanceTime();
  if (!After(0, 0.2f)) return;
  BattleField& field = BattleField::Current();
  for (const auto& u : field.GetSkillTarget(*player, ETarget_enemy_one)) {
    const DamageResult r = HitUnit(u.get(), 100);
    if (player->unitType == EUnitType::Hero) {
      if (auto perk = field.GetBattleSkillItem(EBST_normalskill_addgold)) {
        // Type0 is the bound of the roll, and the amount is level times Value0: level 3 with a
        // Value0 of 10 gives 30.
        if (BattleFuncion::GetRandomPCT() < perk->Type0) {
          BattleGoldFlyManager::AddGold(u->Position(), perk->Level * perk->Value0, 0);
        }
      }
    }
    // The roll is made only while the attacker has the buff, since the buff test comes first.
    if (player->buffManager->BHaveBuffType(BuffType_zhansha) && BattleFuncion::GetRandomPCT() <= 2) {
      DamageResult second;
      second.Type = EDamageType::Crit;
      second.AttackUnit = player->weak_from_this().lock();
      second.skill = shared_from_this();
      // On map 200 the blow is a multiple of the first hit, so 40 becomes 600; elsewhere it equals
      // the target's current hit points.
      second.Damage = field.MapID() == 200 ? 15 * r.Damage : u->HP();
      u->DecHp(second, true, "");
    }
  }
}

EnemyElite_skill::EnemyElite_skill(int id, BUnitbase* _player) : SkillBase(id, _player) { bnormalskill = false; }

void EnemyElite_skill::OnPlay() {
  SkillBase::OnPlay();
  // An attack animation of 1.2 s gives 0.8 s; a length of zero falls back to 0.9 s.
  MaxTime = player->GetAnimTime(player->Ani_attack) / 1.5f;
  if (MaxTime == 0) MaxTime = 0.9f;
  player->ElietPlaySkill();
}

void EnemyElite_skill::Update() {
  AdvanceTime();
  // Must stay above the end test: with a MaxTime of 0.3 s both are due in the same frame, and the
  // hit has to come first.
  if (currentIndex == 0 && (currentPlayTime > 0.4f || currentPlayTime >= MaxTime)) {
    currentIndex = 1;
    for (const auto& u : BattleField::Current().GetSkillTarget(*player, ETarget_enemy_one)) {
      HitUnit(u.get(), 100);
      // A type above 3 still makes the roll but adds nothing.
      if (player->EnemySpeciltype >= 1 && BattleFuncion::GetRandomPCT() < 30) {
        switch (player->EnemySpeciltype) {
          case 1:
            u->buffManager->AddBuff(111, player, false);
            BattleField::Current().ShakeEffect(0.3f, 10);
            break;
          case 2:
            u->buffManager->AddBuff(107, player, false);
            break;
          case 3:
            u->buffManager->AddBuff(113, player, false);
            break;
          default:
            break;
        }
      }
    }
  }
  if (currentPlayTime >= MaxTime) {
    BUnitbase* caster = player;
    OnEnd();
    // Unless the hand-back started a new action of this unit, it goes back to idle.
    if (caster->AIState == EAIState_null) {
      caster->ChangeAI(EAIState_idle);
      if (caster->HasSkeletalModel()) SkillView::Current().SetSkeletalSpeed(*caster, 1.0f);
    }
  }
}
