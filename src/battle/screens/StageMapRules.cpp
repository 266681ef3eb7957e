/*
 * Pure calculations for the stage map: they take the stored progress and a map number and return
 * what to show, without touching widgets or saved data.
 */
#include "battle/screens/StageMapRules.h"

#include <algorithm>

#include "data/save/PartyRules.h"
#include "data/text/Language.h"

namespace StageMapRules {

int RepairStageID(int stageID) { return stageID < 1 ? 1 : stageID; }

int FirstShownMap(int stageID) { return std::min(RepairStageID(stageID), kMaps); }

std::string MapSprite(int map) {
  // Twelve maps share six pictures: map 7 uses map_1 again and map 12 uses map_6.
  const int picture = map > 6 ? map - 6 : map;
  return "map_" + std::to_string(std::clamp(picture, 1, 6));
}

int Page(int shown, int step) {
  if (step > 0 && shown < kMaps) return shown + 1;
  if (step < 0 && shown > 1) return shown - 1;
  return shown;
}

MapView ViewFor(int shown, int stageID, int progressNum, const SceneConfig* config) {
  MapView view;
  view.playShown = stageID >= shown;
  view.rightShown = shown != kMaps;
  view.title = std::to_string(shown) + ".";
  if (config == nullptr) return view;
  view.title += config->Name;
  const std::string total = "/" + std::to_string(config->Stagenum);
  if (shown > stageID) {
    view.progress = "：0" + total;  // a locked map: the count alone, without the heading
  } else {
    // Maps before the highest unlocked one count as complete. With stageID 4, progress 3 and 10
    // stages per map, map 2 shows 10/10, map 4 shows 3/10 and map 5 shows 0/10.
    const int done = shown == stageID ? progressNum : config->Stagenum;
    view.progress = Language::GetLanguage(Language::jindu) + "：" + std::to_string(done) + total;
  }
  return view;
}

bool PartyReady(const std::array<int, 6>& team) { return PartyRules::StageMapPartyReady(PartyRules::PartyHeroes(team)); }

}  // namespace StageMapRules
