#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

class HeroData;

// The trial tower screen's rules, free of widgets: the layer line, the leader's party skill, an
// opponent's line and the position an item names.
namespace TrialRules {

// Layers from here on carry the "(Max)" mark.
inline constexpr int kMaxMarkLayer = 60;

// "层数:" + layer, with "(Max)" from layer 60 on.
std::string LayerText(int layer);
// The leader's party skill as "name:description"; "--" for leader 0; the missing-skill text
// when the leader's skill has no record.
std::string TeamSkillText(int leaderId);
// An opponent's line: name, "·", the profession text of its Profession, the level numeral.
std::string HeroLine(const HeroData& hero);
// The opponent position an item names (its parent, "info/teamGrid/N"); -1 for anything else.
int PositionOf(const engine::GameObject* item);

}  // namespace TrialRules
