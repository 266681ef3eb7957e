/*
 * Decides whether an activity entry may be played and which boss picture comes next, from plain
 * numbers alone. The stage is judged before the party, so a player lacking both is told about the
 * stage.
 */
#include "screens/main/ActivityRules.h"

#include "data/save/PartyRules.h"
#include "data/text/Language.h"

namespace ActivityRules {

std::optional<std::string> Refusal(int entry, int stageID, int partyHeroes) {
  std::optional<std::string> stageRefusal;
  switch (entry) {
    case kArena:
      if (stageID <= 1) stageRefusal = Language::GetLanguage(Language::tongguanfuben1kaiqi);
      break;
    case kBoss:
      if (stageID <= 2) stageRefusal = Language::GetLanguage(Language::tongguanfuben2kaiqi);
      break;
    case kSlime:
    case kTrial:
      if (stageID <= 3) stageRefusal = Language::tongguanfuben3kaiqi;
      break;
    default:
      return std::nullopt;
  }
  if (stageRefusal) return stageRefusal;
  if (!PartyRules::ActivityPartyReady(partyHeroes)) return Language::GetLanguage(Language::duiwurenshubuzu6ren);
  return std::nullopt;
}

int NextPicture(int current, int draw) {
  if (draw != current) return draw;
  // A repeated draw moves one on and wraps: 2 after 2 gives 3, 4 after 4 gives 1.
  return draw + 1 > kPictures ? 1 : draw + 1;
}

}  // namespace ActivityRules
