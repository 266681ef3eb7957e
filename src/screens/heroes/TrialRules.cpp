/*
 * Turns trial data into display text and an item's parent name into a position, keeping no state
 * and changing nothing it reads.
 */
#include "screens/heroes/TrialRules.h"

#include "data/config/DataManager.h"
#include "data/save/HeroData.h"
#include "data/save/HeroRules.h"
#include "data/save/ShiLianData.h"
#include "data/text/Language.h"
#include "engine/core/Transform.h"

namespace TrialRules {

std::string LayerText(int layer) {
  std::string text = Language::cengshu + ":" + std::to_string(layer);
  if (layer >= kMaxMarkLayer) text += "(Max)";
  return text;
}

std::string TeamSkillText(int leaderId) {
  if (leaderId == 0) return "--";
  const auto leader = DataManager::Instance().GetHeroData(leaderId);
  // An unknown leader id reads the same as no leader, while a known leader whose skill has no
  // record gets a text with the skill id.
  if (!leader) return "--";
  if (const auto skill = DataManager::Instance().GetSkillConfig(leader->Team_skill)) {
    return skill->Name + ":" + skill->Describe;
  }
  return "技能 空 id=" + std::to_string(leader->Team_skill);
}

std::string HeroLine(const HeroData& hero) {
  const auto& config = hero.heroConfig;
  // Without a config the name and the profession drop out, but the dot and the level numeral
  // remain.
  std::string line = config ? config->Name : std::string();
  line += "·";
  if (config) line += HeroRules::ProfessionText(config->Profession);
  line += HeroRules::RankNumeral(hero.Level);
  return line;
}

int PositionOf(const engine::GameObject* item) {
  if (item == nullptr) return -1;
  const engine::Transform* holder = item->GetTransform()->Parent();
  if (holder == nullptr) return -1;
  const std::string& name = holder->GetGameObject()->Name();
  // Only a single digit below kHeroCount passes, so "12" and "hero" give -1. This form works for
  // counts up to 10.
  if (name.size() != 1 || name[0] < '0' || name[0] >= '0' + ShiLianData::kHeroCount) return -1;
  return name[0] - '0';
}

}  // namespace TrialRules
