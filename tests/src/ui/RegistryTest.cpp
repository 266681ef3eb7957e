#include <gtest/gtest.h>

#include <string>

#include "battle/screens/PlayUI.h"
#include "engine/core/Log.h"
#include "screens/heroes/TeamUI.h"
#include "screens/main/GameSetUI.h"
#include "screens/main/MainUI.h"
#include "screens/main/XieyiUI.h"
#include "ui/LoadingUI.h"
#include "ui/UILogicManager.h"

TEST(UILogicManager, NamesEveryMemberAndFallsBackToDigits) {
  const std::pair<int, std::string> cases[] = {{0, "LoginUI"}, {2, "MainUI"}, {31, "LanguageUI"},
                                               {50, "ActivityUI"}, {51, "51"}, {60, "XieyiUI"},
                                               {61, "Max"}, {62, "62"}, {-1, "-1"}};
  for (const auto& [value, name] : cases) EXPECT_EQ(UILogicManager::GetUIName(value), name) << value;
}

TEST(UILogicManager, HoldsFiftyFourLogicsUnderTheirExactNames) {
  engine::LogCapture log;
  EXPECT_EQ(UILogicManager::GetUILogic(EUILogicType::MainUI), &MainUI::Instance());
  EXPECT_EQ(UILogicManager::Count(), 54u);
  EXPECT_EQ(UILogicManager::GetUILogic("LoadingUI"), &LoadingUI::Instance());
  EXPECT_EQ(UILogicManager::GetUILogic("GameSetUI"), &GameSetUI::Instance());
  EXPECT_EQ(UILogicManager::GetUILogic("TeamUI"), &TeamUI::Instance());
  EXPECT_EQ(UILogicManager::GetUILogic("PlayUI"), &PlayUI::Instance());
  EXPECT_EQ(UILogicManager::GetUILogic("XieyiUI"), &XieyiUI::Instance());
  EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 0);
  for (int value = 0; value <= 61; ++value) {
    const bool none = value == 6 || value == 7 || value == 8 || value == 10 || value == 11 || value == 12 ||
                      value == 51 || value == 61;
    EXPECT_EQ(UILogicManager::GetUILogic(UILogicManager::GetUIName(value)) == nullptr, none) << value;
  }
}

TEST(UILogicManager, EmptyAndUnknownNamesAreLoggedAndYieldNothing) {
  engine::LogCapture log;
  EXPECT_EQ(UILogicManager::GetUILogic(""), nullptr);
  EXPECT_TRUE(log.Contains("UILogicManager GetUILogic name =null"));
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
