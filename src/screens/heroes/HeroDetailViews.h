#pragma once

#include <string>

#include "data/config/GameConfig_types.h"
#include "data/save/HeroRules.h"

class HeroData;
class UILogicBase;

// The parts the hero detail screens share (the player's hero and the trial's opponent): the five
// skill slots, the skill pop-up and the five card views, on a screen of the hero detail shape
// (the widget paths of HeroInfoUI).
namespace HeroDetailViews {

// The five skill slots of `config`. With `hero`, a skill above its rank greys its icon and hides
// its name; without one (a hero not owned) every name shows.
void ShowSkillSlots(const UILogicBase& screen, const HeroConfig& config, const HeroData* hero);
// The pop-up of skill `skillid` learned at position `index` (the note of the rank that teaches
// it while `hero` is below it). False, logged with `who`, for a skill without a record.
bool ShowSkillInfo(const UILogicBase& screen, int skillid, int index, const HeroData* hero, const std::string& who);
// Shrinks the pop-up and hides it once the shrink is over.
void CloseSkillInfo(const UILogicBase& screen);
// The three main values (max hit points, max mana, attack) and the line of further attributes.
void ShowAtt(const UILogicBase& screen, const HeroRules::AttArray& att);
// The five card views of `hero`, built from the card template under their slots, with the cards
// `cards` finds behind the slots' UIDs; a slot without a card hides its view.
void ShowCardSlots(const UILogicBase& screen, const HeroData& hero, const HeroRules::CardLookup& cards);

}  // namespace HeroDetailViews
