#pragma once

#include "battle/skills/SkillBase.h"

// The basic attack (id 1000) of heroes, trial heroes and normal monsters: a lunge and one hit on
// a freshly chosen enemy after 0.2 s, with the gold perk and the execution. It never ends itself:
// the controller ends the basic-attack phase by time.
class Skill_normal : public SkillBase {
 public:
  Skill_normal(int id, BUnitbase* _player);
  void OnPlay() override;
  void Update() override;
};

// The basic attack of elite and boss monsters, played like a special skill: the skeletal attack
// animation at speed 1.5, one hit at 0.4 s with a chance of the monster's special status effect,
// and the end when the animation ends (MaxTime). The hit lands no later than the end, also when
// the animation is shorter than 0.4 s.
class EnemyElite_skill : public SkillBase {
 public:
  EnemyElite_skill(int id, BUnitbase* _player);
  void OnPlay() override;
  void Update() override;
};
