/*
 * Holds the main screen's decisions as plain functions from values to values, so that MainUI only
 * has to apply the results. None of them reads or changes game state.
 */
#include "screens/main/MainScreenRules.h"


namespace MainScreenRules {

std::array<TabLook, MainScreenRules::kTabCount> TabBarLayout(int chosen) {
  std::array<TabLook, kTabCount> bar{};
  // x tracks the previous tab's centre in steps of 138. The wide tab sits 168 on, half of 138 plus
  // half of 198, and x then moves 30 past it so that the next step of 138 again lands 168 away.
  // Chosen 3 gives -306, -168, 0, 168, 306.
  float x = -444;
  for (int n = 1; n <= kTabCount; ++n) {
    TabLook& look = bar[static_cast<size_t>(n - 1)];
    if (n == chosen) {
      look.x = x + 168;
      x += 198;
      look.width = 198;
      look.buttonHeight = 90;
      look.labelShown = true;
      look.iconY = 72;
      look.buttonSprite = "c10";
      look.tabSprite = "c24";
    } else {
      x += 138;
      look.x = x;
    }
  }
  return bar;
}

StartTab ChooseStartTab(bool bossFought, bool slimeHunted, int mapID) {
  // The order is the priority: a boss record wins over a slime record, and both win over map 400.
  if (bossFought) return {kActivityTab, StartList::BossList, false};
  if (slimeHunted) return {kActivityTab, StartList::SlimeList, false};
  if (mapID == 400) return {kActivityTab, StartList::Trial, true};
  return {kStageTab, StartList::StageMap, false};
}

GateStep GateFor(int stored) {
  if (stored == 0) return GateStep::AskAgreement;
  if (stored == kGateAgreed) return GateStep::StartKitAndAttach;
  return GateStep::AttachOnly;
}

KitOutcome KitOutcomeFor(int code) {
  switch (code) {
    case kKitNeedsRealName:
      return KitOutcome::AskRealNameAgain;
    case kKitTimeLimit:
      return KitOutcome::QuitTimeLimit;
    case kKitBlocked:
      return KitOutcome::QuitBlocked;
    default:
      return KitOutcome::Pass;
  }
}

int GuideFor(size_t heroesOwned, int partyHeroes) {
  if (heroesOwned <= 1) return kShopTab;
  if (partyHeroes <= 1) return kPartyTab;
  return 0;
}

}  // namespace MainScreenRules
