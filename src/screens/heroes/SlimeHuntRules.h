#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

class BossData;

// The slime hunt list's rules, free of widgets: what a level's row shows, its reward and the level a
// start button names.
namespace SlimeHuntRules {

inline constexpr int kLevels = 5;

struct Row {
  std::string name;       // "史莱姆" + the level numeral (Ⅰ to Ⅴ)
  std::string levelText;  // "Lv." + the record's level
  std::string reward;     // "x" + the gold of a successful hunt
  bool locked = false;    // above the highest unlocked level: no start button
};
Row RowFor(const BossData& record, int index, int openIndex);
// The gold a successful hunt of level `index` pays: 10000 x index + 10000.
int RewardGold(int index);
// The level a tapped start button names: its row's name, 0 to 4; -1 for anything else.
int LevelOf(const engine::GameObject* button);

}  // namespace SlimeHuntRules
