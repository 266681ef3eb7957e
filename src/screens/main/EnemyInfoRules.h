#pragma once

#include <cstddef>
#include <string>

// The enemy info panel's rules, free of widgets.
namespace EnemyInfoRules {

// Which skill group shows for a number of skills: none, the single slot, or the pair.
enum class SkillGroup { None, One, Two };
SkillGroup GroupFor(size_t skills);
// "current/maximum" in the short number form.
std::string HitPointText(int hp, int maxHp);
// "Boss" for a boss, else "Lv." + level.
std::string LevelText(bool boss, int level);

}  // namespace EnemyInfoRules
