/*
 * Checks that a screen's number, name, table row and logic object agree between UILogicManager and
 * ScreenTable. Lookups by enum value and by exact name are compared by address with the singletons
 * that the Instance() calls return, so an equal but separate object would fail. The logics outlive
 * a single test, so the checks for an unbuilt state hold only while nothing earlier in the process
 * has built those screens.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/screens/PlayUI.h"
#include "engine/core/Log.h"
#include "screens/heroes/TeamUI.h"
#include "screens/main/GameSetUI.h"
#include "screens/main/MainUI.h"
#include "screens/main/XieyiUI.h"
#include "ui/LoadingUI.h"
#include "ui/ScreenTable.h"
#include "ui/UILogicManager.h"

TEST(UILogicManager, NamesEveryMemberAndFallsBackToDigits) {
  // 51 is a gap inside the range and 63 and -1 lie outside it, so all three come back as plain
  // digits. 62 does have a name, "Max", though no logic stands behind it.
  const std::pair<int, std::string> cases[] = {{0, "LoginUI"}, {2, "MainUI"}, {31, "LanguageUI"},
                                               {50, "ActivityUI"}, {51, "51"}, {60, "XieyiUI"},
                                               {61, "AdVideoUI"}, {62, "Max"}, {63, "63"}, {-1, "-1"}};
  for (const auto& [value, name] : cases) EXPECT_EQ(UILogicManager::GetUIName(value), name) << value;
}

TEST(UILogicManager, HoldsFiftyFiveLogicsUnderTheirExactNames) {
  engine::LogCapture log;
  EXPECT_EQ(UILogicManager::GetUILogic(EUILogicType::MainUI), &MainUI::Instance());
  EXPECT_EQ(UILogicManager::Count(), 55u);
  EXPECT_EQ(UILogicManager::GetUILogic("LoadingUI"), &LoadingUI::Instance());
  EXPECT_EQ(UILogicManager::GetUILogic("GameSetUI"), &GameSetUI::Instance());
  EXPECT_EQ(UILogicManager::GetUILogic("TeamUI"), &TeamUI::Instance());
  EXPECT_EQ(UILogicManager::GetUILogic("PlayUI"), &PlayUI::Instance());
  EXPECT_EQ(UILogicManager::GetUILogic("XieyiUI"), &XieyiUI::Instance());
  EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 0);
  // The loop covers 63 values and the eight listed below have no logic, which leaves the 55 of
  // Count(). The error count is read before it, because these deliberate misses are logged too.
  for (int value = 0; value <= 62; ++value) {
    const bool none = value == 6 || value == 7 || value == 8 || value == 10 || value == 11 || value == 12 ||
                      value == 51 || value == 62;
    EXPECT_EQ(UILogicManager::GetUILogic(UILogicManager::GetUIName(value)) == nullptr, none) << value;
  }
}

TEST(UILogicManager, EmptyAndUnknownNamesAreLoggedAndYieldNothing) {
  engine::LogCapture log;
  EXPECT_EQ(UILogicManager::GetUILogic(""), nullptr);
  EXPECT_TRUE(log.Contains("UILogicManager GetUILogic name =null"));
  // Matching is exact: a different case or a trailing space is a miss. The logged text puts the
  // name straight after "notfind", without a space.
  for (const char* name : {"mainui", "MainUI ", "MapUI"}) {
    EXPECT_EQ(UILogicManager::GetUILogic(name), nullptr) << name;
    EXPECT_TRUE(log.Contains(std::string("UILogicManager GetUILogic notfind") + name)) << name;
  }
}

TEST(UILogicBase, ANeverBuiltLogicHasNoNameAndTabPagesShowNothing) {
  EXPECT_EQ(XieyiUI::Instance().UIName, "");
  EXPECT_FALSE(XieyiUI::Instance().IsBuilt());
  TeamUI::Instance().Show();
  TeamUI::Instance().Hide();
  EXPECT_FALSE(TeamUI::Instance().IsBuilt());
}

TEST(ScreenTable, ScreensStandInTheFillOrderAndEachLogicServesItsOwnRow) {
  std::vector<int> order;
  std::set<int> tips;
  for (const ScreenRow& row : ScreenTable::Rows()) {
    // A row without a logic must not claim a layer, and it takes no part in the order compared
    // below.
    if (row.logic == nullptr) {
      EXPECT_EQ(row.layer, ScreenLayer::None) << row.name;
      continue;
    }
    order.push_back(static_cast<int>(row.type));
    if (row.layer == ScreenLayer::Tip) tips.insert(static_cast<int>(row.type));
    EXPECT_EQ(row.logic().LogicType(), row.type) << row.name;
    EXPECT_EQ(UILogicManager::GetUILogic(std::string(row.name)), &row.logic()) << row.name;
    EXPECT_EQ(UILogicManager::GetUIName(static_cast<int>(row.type)), row.name);
  }
  // The fill order is not numeric: 4 stands before 3, and 13 after 15. These ten and the 45 values
  // from 16 to 61 without 51 make up the 55 logics.
  std::vector<int> expected{0, 1, 2, 4, 3, 5, 9, 14, 15, 13};
  for (int value = 16; value <= 61; ++value) {
    if (value != 51) expected.push_back(value);
  }
  EXPECT_EQ(order, expected);
  // The debug panel, the toasts, the day fade and the simulated video.
  EXPECT_EQ(tips, (std::set<int>{4, 5, 9, 61}));
  EXPECT_EQ(ScreenTable::Find("MainUI"), ScreenTable::Find(EUILogicType::MainUI));
  EXPECT_EQ(ScreenTable::Find("NoSuchUI"), nullptr);
  EXPECT_EQ(ScreenTable::TemplatePath("MainUI"), "BuildResData/ResUI/UIPKG/MainUI_uipkg");
}
