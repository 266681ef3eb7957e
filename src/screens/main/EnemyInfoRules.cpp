/*
 * Turns a skill count, hit points and a level into what a panel shows; two skills and any larger
 * number both give the pair.
 */
#include "screens/main/EnemyInfoRules.h"

#include "core/Function.h"

namespace EnemyInfoRules {

SkillGroup GroupFor(size_t skills) {
  if (skills == 0) return SkillGroup::None;
  return skills == 1 ? SkillGroup::One : SkillGroup::Two;
}

std::string HitPointText(int hp, int maxHp) {
  return Function::GetNumShowStr(hp) + "/" + Function::GetNumShowStr(maxHp);
}

std::string LevelText(bool boss, int level) { return boss ? "Boss" : "Lv." + std::to_string(level); }

}  // namespace EnemyInfoRules
