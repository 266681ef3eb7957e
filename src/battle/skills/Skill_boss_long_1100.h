#pragma once

#include "battle/skills/SkillBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The eight boss skills (ids 1100 to 1107): a skeletal animation of the boss, effects, shakes and
// one to four waves of hits on the heroes with fixed percentages. The record gives only the
// cooldown, mana and cast target kind; its entries are never applied. Each ends at a fixed time
// with OnEnd and the boss back to idle.
class BossSkillBase : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return ""; }

  // The boss's cast effect object; no boss skill sets it.
  engine::Ref<engine::GameObject> shifaeffect;

 protected:
  // Every enemy of the boss alive now becomes the target list.
  void ChooseAllEnemies();
  // A hit of p percent on every unit of TargetList, in order; then, for each, a roll below
  // `chance` gives it status effect buffId from the boss (no roll when chance is 0).
  void HitWave(int p, int buffId = 0, int chance = 0);
  // The end at t: OnEnd, the boss idle again, and the playback speed 1 when `speed1`.
  void EndBoss(float t, bool speed1);
  // The skeletal sequence on the boss (nothing without a skeletal model).
  void Animate(const std::vector<std::string>& names, bool lastLoops, float speed);
};

class Skill_boss_long_1100 : public BossSkillBase {
 public:
  using BossSkillBase::BossSkillBase;
  void OnPlay() override;
  void Update() override;
  // The fireball of the fire hero's volley: 180 percent and a shake of 0.3 s with amplitude 15.
  void PlayBoll(const std::shared_ptr<BUnitbase>& target);
  bool bshake = false;
};

class Skill_boss_shamo_1101 : public BossSkillBase {
 public:
  using BossSkillBase::BossSkillBase;
  void OnPlay() override;
  void Update() override;
  // The same fireball with 150 percent and a shake of 0.3 s with amplitude 10; no flow calls it.
  void PlayBoll(const std::shared_ptr<BUnitbase>& target);
  bool bshake = false;
};

class Skill_boss_zhangyu_1102 : public BossSkillBase {
 public:
  using BossSkillBase::BossSkillBase;
  void OnPlay() override;
  void Update() override;
  bool bshake = false;
};

class Skill_boss_shuyao_1103 : public BossSkillBase {
 public:
  using BossSkillBase::BossSkillBase;
  void OnPlay() override;
  void Update() override;
};

class Skill_boss_bing_1104 : public BossSkillBase {
 public:
  using BossSkillBase::BossSkillBase;
  void OnPlay() override;
  void Update() override;
};

class Skill_boss_bingdu_1105 : public BossSkillBase {
 public:
  using BossSkillBase::BossSkillBase;
  void OnPlay() override;
  void Update() override;
};

class Skill_emo_1106 : public BossSkillBase {
 public:
  using BossSkillBase::BossSkillBase;
  void OnPlay() override;
  void Update() override;
};

class Skill_wutouqishi_1107 : public BossSkillBase {
 public:
  using BossSkillBase::BossSkillBase;
  void OnPlay() override;
  void Update() override;
};
