#pragma once

#include <array>
#include <string>
#include <string_view>

// The main screen's rules, free of widgets: the tab bar's layout, the tab a finished run opens, the
// start-up gate's steps and the guide markers.
namespace MainScreenRules {

inline constexpr int kTabCount = 5;
inline constexpr int kShopTab = 1, kPartyTab = 2, kStageTab = 3, kBagTab = 4, kActivityTab = 5;
// The stored gate's values: 1 the kit started without a passing result, 100 passed (any value
// but 0 and 1 counts as 100).
inline constexpr int kGateAgreed = 1, kGatePassed = 100;
// The kit's codes with an effect of their own; any other code is a pass.
inline constexpr int kKitNeedsRealName = 9002, kKitTimeLimit = 1050, kKitBlocked = 1030;

// The look of one tab in the bar laid out for the chosen tab.
struct TabLook {
  float x = 0;             // local position (x, 0, 0) of the tab
  int width = 138;         // of the "Button" sprite and of the tab's own sprite
  int buttonHeight = 80;   // of the "Button" sprite
  bool labelShown = false;
  float iconY = 42;        // local position (0, iconY, 0) of the "Sprite" child
  std::string buttonSprite = "c1";
  std::string tabSprite = "c15";
};
// The bar for the chosen tab (1 to 5; any other number leaves every tab unchosen).
std::array<TabLook, kTabCount> TabBarLayout(int chosen);

// What the last battle left for the start tab.
enum class StartList { StageMap, BossList, SlimeList, Trial };
struct StartTab {
  int tab = kStageTab;
  StartList list = StartList::StageMap;
  bool resetMap = false;  // the trial's map id goes back to 1
};
StartTab ChooseStartTab(bool bossFought, bool slimeHunted, int mapID);

// The gate's step at a main-screen build, by the stored value.
enum class GateStep { AskAgreement, StartKitAndAttach, AttachOnly };
GateStep GateFor(int stored);

// What a kit result does.
enum class KitOutcome { AskRealNameAgain, QuitTimeLimit, QuitBlocked, Pass };
KitOutcome KitOutcomeFor(int code);

// The guide marker to show: 1 (shop tab), 2 (party tab) or 0 for none.
int GuideFor(size_t heroesOwned, int partyHeroes);

}  // namespace MainScreenRules
