/*
 * Turns a level index and its boss record into the texts and lock of a row, and finds the level
 * again from a tapped button.
 */
#include "screens/heroes/SlimeHuntRules.h"

#include "data/save/BossData.h"
#include "data/save/HeroRules.h"
#include "data/text/Language.h"
#include "engine/core/Transform.h"

namespace SlimeHuntRules {

Row RowFor(const BossData& record, int index, int openIndex) {
  Row row;
  row.name = Language::shilaimu + HeroRules::RankNumeral(index + 1);
  row.levelText = "Lv." + std::to_string(record.GetLevel());
  row.reward = "x" + std::to_string(RewardGold(index));
  // With openIndex 2, levels 0 to 2 are open and 3 and 4 are locked.
  row.locked = openIndex < index;
  return row;
}

int RewardGold(int index) { return 10000 * index + 10000; }

int LevelOf(const engine::GameObject* button) {
  if (button == nullptr) return -1;
  // The button sits two levels below its row, hence two parent steps.
  const engine::Transform* holder = button->GetTransform()->Parent();
  const engine::Transform* row = holder != nullptr ? holder->Parent() : nullptr;
  if (row == nullptr) return -1;
  const std::string& name = row->GetGameObject()->Name();
  // The length test comes first, so name[0] exists and a name such as "10" is refused.
  if (name.size() != 1 || name[0] < '0' || name[0] >= '0' + kLevels) return -1;
  return name[0] - '0';
}

}  // namespace SlimeHuntRules
