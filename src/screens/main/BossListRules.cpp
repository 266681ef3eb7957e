/*
 * Turns a boss record and the reward tables into the texts, flags and bar share of one list row,
 * without changing the boss.
 */
#include "screens/main/BossListRules.h"

#include "data/save/BossData.h"

namespace BossListRules {

namespace {

std::string Reward(const std::array<int, 6>& values, int index) {
  // An index outside the table shows "x0" instead of reading past the array.
  if (index < 0 || index >= static_cast<int>(values.size())) return "x0";
  return "x" + std::to_string(values[static_cast<size_t>(index)]);
}

}  // namespace

Row RowFor(const BossData& boss, bool unlocked, const std::array<int, 6>& diamonds,
                                   const std::array<int, 6>& cards) {
  Row row;
  // Level 3 with 2 kills gives 3 + 5 x 2 = 13.
  row.level = static_cast<long long>(boss.Level) + 5LL * boss.killNum;
  row.levelText = "Lv." + std::to_string(row.level);
  row.diamonds = Reward(diamonds, boss.Index);
  row.cards = Reward(cards, boss.Index);
  row.picture = "b" + std::to_string(static_cast<long long>(boss.Index) + 1);
  row.locked = !unlocked;
  row.coolDown = boss.GetBossLefeCDTime();
  // A locked row never counts as cooling down; for an unlocked one, 7 seconds left shows the
  // countdown and 6 does not.
  row.coolingDown = unlocked && row.coolDown > kCoolDownShown;
  row.bar = BossData::HitPointShare(boss.HP, row.level);
  return row;
}

}  // namespace BossListRules
