#pragma once

#include <memory>

#include "battle/skills/SkillBase.h"

// Projectile volleys: damage in code, with fixed percentages, through projectiles. The record's
// entries are never applied. Hits that land after the action's end still count.

// Id 86: one arrow of 200 percent at every enemy after 0.2 s; end at 1.4 s.
class Skill_86 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  void OnPlay() override;
  void Update() override;
  void HitBack(const std::shared_ptr<BUnitbase>& target);
};

// Id 92: five arrows of 100 percent, one at a time (at most one a frame), each at a freshly
// chosen enemy, the k-th once 5 x time exceeds k - 1 after 0.1 s; end at 2.0 s.
class Skill_92 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  void OnPlay() override;
  void Update() override;
  void HitBack(const std::shared_ptr<BUnitbase>& target);
};

// Id 44: six fireballs, one at a time from 0.7 s, each over a freshly chosen enemy's head and
// bursting 0.35 s later for 100 percent; the cast effect goes at 2.0 s; end at 2.5 s.
class Skill_huoqiushu_44 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "skill2"; }
  void OnPlay() override;
  void Update() override;
  void PlayBoll(const std::shared_ptr<BUnitbase>& target);

  int shifaeffect = 0;  // the kept cast effect's token, 0 when none
};

// Shoots one arrow ("jian_effectpkg") from caster at target; on impact `back(target)`. The arrow
// flies whether or not its asset is loaded (a bare projectile stands in), so a battle plays the
// same with or without screens.
void ShootArrow(BUnitbase& caster, const std::shared_ptr<BUnitbase>& target,
                std::function<void(const std::shared_ptr<BUnitbase>&)> back);

// A fireball over target's head and its impact after 0.35 s: a hit of pct percent by skill's
// caster, then the burst and a shake (shakeTime, shakeAmp). A target whose objects were released
// takes nothing (the rolls of the hit are spent); one released before the fireball shows nothing.
void ScheduleFireball(const std::shared_ptr<SkillBase>& skill, const std::shared_ptr<BUnitbase>& target, int pct,
                      float shakeTime, int shakeAmp);
