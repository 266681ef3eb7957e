/*
 * Edits the party held in GameData, which is a leader id plus six slot ids, and keeps it in step
 * with three stored presets. SwitchPreset ties the two together: it stores the live party under
 * the old index, moves the index and loads the new preset over the party. Slot value 0 means empty
 * throughout, and the remaining functions only derive counts, checks and display texts from that
 * state.
 */
#include "data/save/PartyRules.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"

namespace PartyRules {

int PartyHeroes(const std::array<int, kSlots>& team) {
  return static_cast<int>(std::count_if(team.begin(), team.end(), [](int id) { return id > 0; }));
}

bool StageMapPartyReady(int partyHeroes) { return partyHeroes >= kStageMapPartyNeeded; }

bool ActivityPartyReady(int partyHeroes) { return partyHeroes > kActivityPartyAbove; }

// The two limits differ in kind: map 5 with 2 heroes launches because 2 is enough, while map 100
// with 3 heroes is refused because it needs more than 3.
std::string LaunchPartyRefusal(int mapID, int partyHeroes) {
  const bool stageMap = mapID < 100;
  if (stageMap ? StageMapPartyReady(partyHeroes) : ActivityPartyReady(partyHeroes)) return {};
  const std::string needed = stageMap ? "at least " + std::to_string(kStageMapPartyNeeded)
                                      : "more than " + std::to_string(kActivityPartyAbove);
  return "map " + std::to_string(mapID) + " is launched with " + needed + " party heroes, not " +
         std::to_string(partyHeroes);
}

void LoadPreset(GameData& data, int n) {
  if (n < 0 || n >= kPresets) return;
  const std::shared_ptr<TeamTagData>& preset = data.TeamTag[static_cast<size_t>(n)];
  // A preset that was never stored loads as a default record, so the party is overwritten in that
  // case too.
  const TeamTagData empty;
  const TeamTagData& tag = preset ? *preset : empty;
  auto owned = [&data](int id) { return id > 0 && data.BHaveHero(id) ? id : 0; };
  data.TeamLeaderID = owned(tag.TeamLeader);
  for (size_t i = 0; i < data.TeamIdList.size(); ++i) {
    data.TeamIdList[i] = owned(tag.TeamID[i]);
    // Runs after the slot's own ownership check, so only an owned hero can step in: with no leader
    // and slots 0, 7, 3 the leader becomes 7.
    if (data.TeamLeaderID == 0 && data.TeamIdList[i] > 0) data.TeamLeaderID = data.TeamIdList[i];
  }
}

void SaveCurrentTeam(GameData& data) {
  const int index = data.TeamTagIndex;
  if (index < 0 || index >= kPresets) return;
  std::shared_ptr<TeamTagData>& preset = data.TeamTag[static_cast<size_t>(index)];
  if (!preset) preset = std::make_shared<TeamTagData>();
  preset->TeamLeader = data.TeamLeaderID;
  preset->TeamID = data.TeamIdList;
}

int PresetToOpen(const GameData& data) {
  const int index = data.TeamTagIndex;
  if (index >= 0 && index < kPresets) return index;
  engine::Log::Warning("TeamUI: preset index " + std::to_string(index) + " is out of range; preset 0 is opened");
  return 0;
}

bool SwitchPreset(GameData& data, int n) {
  if (n < 0 || n >= kPresets || n == data.TeamTagIndex) return false;
  // Must come before the index changes, because SaveCurrentTeam writes to the preset the index
  // names; afterwards the old party would overwrite preset n.
  SaveCurrentTeam(data);
  data.TeamTagIndex = n;
  LoadPreset(data, n);
  return true;
}

bool PutHero(GameData& data, int slot, int id) {
  if (slot < 0 || slot >= kSlots || id < 1) return false;
  if (data.TeamIdList[static_cast<size_t>(slot)] > 0) return false;
  if (!data.BHaveHero(id) || data.BInTeam(id)) return false;
  // Asked before the slot is filled, while the count still leaves out the new hero.
  if (data.GetTeamHeroNum() == 0) data.TeamLeaderID = id;
  data.TeamIdList[static_cast<size_t>(slot)] = id;
  return true;
}

// The leader is kept by hero id, not by slot, so a swap needs no leader update.
bool SwapSlots(GameData& data, int start, int end) {
  if (start < 0 || start >= kSlots || end < 0 || end >= kSlots) return false;
  std::swap(data.TeamIdList[static_cast<size_t>(start)], data.TeamIdList[static_cast<size_t>(end)]);
  return true;
}

bool ShowAddMarker(const GameData& data) {
  const int inTeam = data.GetTeamHeroNum();
  return inTeam <= kSlots - 1 && inTeam < static_cast<int>(data.HeroDataList.size());
}

bool ShowGuide(const GameData& data) {
  return data.GetTeamHeroNum() <= 1 && data.HeroDataList.size() > 1;
}

std::string TeamSkillText(int leaderId) {
  if (leaderId == 0) return "--";
  std::shared_ptr<HeroConfig> hero = DataManager::Instance().GetHeroData(leaderId);
  if (!hero) {
    engine::Log::Error("TeamUI: no hero record for the leader " + std::to_string(leaderId));
    return "--";
  }
  std::shared_ptr<SkillConfig> skill = DataManager::Instance().GetSkillConfig(hero->Team_skill);
  if (!skill) return "技能 空 id=" + std::to_string(hero->Team_skill);
  return skill->Name + ":" + skill->Describe;
}

std::string HeroItemName(const HeroData& hero) {
  const int level = hero.Level;
  // The fallback makes the conditional yield a temporary string, which the const reference keeps
  // alive to the end of the function.
  const std::string& numeral =
      level >= 0 && level < static_cast<int>(Language::LevelN1.size()) ? Language::LevelN1[static_cast<size_t>(level)] : "";
  return hero.GetName() + " " + numeral;
}

}  // namespace PartyRules
