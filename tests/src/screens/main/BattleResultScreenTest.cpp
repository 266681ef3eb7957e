// The battle result screen on the booted game with its own template and the shipped tables: the
// set-up's one save, the count-ups and delayed entries, the boss and trial panels, the video's
// second payment and continue back to the main screen.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/save/BossData.h"
#include "data/save/ShiLianData.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "screens/main/BattleResultUI.h"
#include "screens/main/ResultScriptCommands.h"
#include "services/AdManager.h"

namespace {

class ResultScreen : public UiFixture {
 public:
  static constexpr const char* kRoot = "/UIRoot_uipkg/Camera/UIParent/BattleResultUI/";

  // A finished run of `map` as the controller leaves it, then the result screen built on it.
  Battlelogic& Finish(int map, bool win, int stage, int gold, int bones) {
    ResultScriptCommands::SetFinishedRun(map, win, stage, gold, bones);
    Battlelogic::Instance().battleState = EBattleState_End;
    return Battlelogic::Instance();
  }
  void Open() {
    BattleResultUI::Instance().Open();
    for (int i = 0; i < 20 && Screen("BattleResultUI") == nullptr; ++i) bed.step();
    ASSERT_NE(Screen("BattleResultUI"), nullptr);
  }
  engine::GameObject* At(const std::string& path) { return bed.find(kRoot + path); }
  std::string Text(const std::string& path) {
    engine::GameObject* go = At(path);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    return label != nullptr ? label->Text() : "(none)";
  }
  bool Active(const std::string& path) {
    engine::GameObject* go = At(path);
    return go != nullptr && go->ActiveInHierarchy();
  }
  // The entries placed in the grid, in order.
  std::vector<engine::GameObject*> Entries() {
    std::vector<engine::GameObject*> out;
    engine::GameObject* grid = At("info/Grid");
    if (grid == nullptr) return out;
    for (auto& child : grid->GetTransform()->Children()) {
      if (!child->IsDestroyed()) out.push_back(child.get());
    }
    return out;
  }
  static std::string SavedBytes() {
    const auto bytes = FileUtils::LoadByteFile(FilePath::GetDataFilePath(GameData::FileName));
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }
  // A reward reported by the ad service for the pending action.
  static void Reward() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowAdBack();
  }
};

TEST_F(ResultScreen, ARunSavesOnceCountsUpAndPopsItsEntriesUpInTurn) {
  GameData& data = GameData::Instance();
  const int gold = data.GetGold(), diamonds = data.GetDiamond();
  Finish(1, true, 10, 1000, 45);
  ASSERT_TRUE(SavedBytes().empty());
  Open();
  // Every grant is in and saved by the set-up.
  EXPECT_EQ(data.GetGold() - gold, 1000);
  EXPECT_EQ(data.GetDiamond() - diamonds, 10);
  EXPECT_EQ(SavedBytes(), data.SaveBytes());
  EXPECT_EQ(Text("info/m1/Label"), "0");
  EXPECT_EQ(Text("info/movie/Label"), "双倍奖励");
  EXPECT_TRUE(Active("info/movie"));
  EXPECT_TRUE(Active("info/jilu"));
  EXPECT_FALSE(Active("info/kongjian"));
  EXPECT_FALSE(Active("info/shilian"));
  EXPECT_FALSE(Active("info/item"));  // the template
  EXPECT_FALSE(Active("info/jixu"));
  const std::vector<engine::GameObject*> entries = Entries();
  ASSERT_EQ(entries.size(), BattleResultUI::Instance().Last().entries.size());
  ASSERT_GE(entries.size(), 2u);
  for (engine::GameObject* e : entries) EXPECT_FALSE(e->ActiveSelf());
  bed.run(0.45f);
  EXPECT_EQ(Text("info/m1/Label"), "0");  // the count starts 0.5 s in
  bed.run(0.1f);
  EXPECT_NE(Text("info/m1/Label"), "0");
  bed.run(0.6f);  // 1.15 s: the first box is up, the diamonds (1.9 s) are not
  EXPECT_TRUE(entries.front()->ActiveSelf());
  EXPECT_FALSE(entries.back()->ActiveSelf());
  EXPECT_EQ(Text("info/m1/Label"), "1000");
  EXPECT_EQ(Text("info/m2/Label"), "45");  // 45 at 3 a frame
  EXPECT_FALSE(Active("info/jixu"));
  bed.run(0.4f);
  EXPECT_TRUE(Active("info/jixu"));
  bed.run(0.5f);
  EXPECT_TRUE(entries.back()->ActiveSelf());
  engine::GameObject* count = entries.back()->FindChild("Label");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->GetComponent<engine::ui::Label>()->Text(), "x10");
}

TEST_F(ResultScreen, TheVideoPaysTheRunOnceMoreSavesItAndHidesItsButton) {
  GameData& data = GameData::Instance();
  Finish(1, false, 4, 300, 30);
  Open();
  const int gold = data.GetGold(), bones = data.GetBone();
  bed.run(2);
  ASSERT_TRUE(bed.tap(std::string(kRoot) + "info/movie"));
  EXPECT_EQ(data.GetGold(), gold);  // nothing before the reward
  Reward();
  EXPECT_EQ(data.GetGold() - gold, 300);
  EXPECT_EQ(data.GetBone() - bones, 30);
  EXPECT_EQ(SavedBytes(), data.SaveBytes());  // the second payment is on disk at once
  EXPECT_FALSE(Active("info/movie"));
  bed.run(1);
  EXPECT_EQ(Text("info/m1/Label"), "600");
  EXPECT_EQ(Text("info/m2/Label"), "60");
  BattleResultUI::Instance().ADBack();  // once per result
  Reward();
  EXPECT_EQ(data.GetGold() - gold, 300);
}

TEST_F(ResultScreen, AVideoRewardAfterContinueIsStillPaidOnceAndSaved) {
  GameData& data = GameData::Instance();
  Finish(2, true, 15, 200, 20);
  Open();
  const int gold = data.GetGold();
  bed.run(2);
  ASSERT_TRUE(bed.tap(std::string(kRoot) + "info/movie"));
  ASSERT_TRUE(bed.tap(std::string(kRoot) + "info/jixu"));
  bed.run(1);
  ASSERT_EQ(Screen("BattleResultUI"), nullptr);
  Reward();
  EXPECT_EQ(data.GetGold() - gold, 200);
  EXPECT_EQ(SavedBytes(), data.SaveBytes());
  Reward();
  EXPECT_EQ(data.GetGold() - gold, 200);
}

TEST_F(ResultScreen, ContinueStopsTheRunAtSpeedOneAndReturnsToTheMainScreenOnce) {
  Battlelogic& run = Finish(1, true, 3, 10, 1);
  Open();
  run.openScreen = [](const std::string&) {};  // the battle screen's hook
  engine::Time::SetTimeScale(2.2f);
  bed.run(2 * 2.2f);
  ASSERT_TRUE(Active("info/jixu"));
  ASSERT_TRUE(bed.tap(std::string(kRoot) + "info/jixu"));
  BattleResultUI::Instance().BattleEnd(nullptr);  // a second press (under the fade) changes nothing
  BattleResultUI::Instance().ShowMovie(nullptr);  // nor does the video button while it leaves
  ASSERT_NE(AdManager::Instance(), nullptr);
  EXPECT_FALSE(AdManager::Instance()->HasPendingAction());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(run.battleState, EBattleState_null);
  EXPECT_NE(Tip("ChangeDayEffectUI"), nullptr);
  bed.run(0.3f);
  EXPECT_NE(Screen("BattleResultUI"), nullptr);
  bed.run(1);
  EXPECT_EQ(Screen("BattleResultUI"), nullptr);
  EXPECT_EQ(ScreenCount("MainUI"), 1);
  EXPECT_FALSE(run.openScreen);  // the battle is closed with its hook
}

TEST_F(ResultScreen, BossAndTrialShowTheirPanelsWithoutVideoOrCounters) {
  struct Case {
    int map;
    bool win;
    std::string panel;
    float continueAfter;
  };
  for (const Case& c : {Case{200, true, "info/kongjian", 1.5f}, Case{400, true, "info/shilian", 1.0f},
                        Case{400, false, "info/shilian", 1.0f}}) {
    Finish(c.map, c.win, 1, 500, 50);
    Open();
    for (const char* hidden : {"info/movie", "info/m1", "info/m2", "info/bar", "info/jinduLabel", "info/jilu"}) {
      EXPECT_FALSE(Active(hidden)) << c.map << " " << hidden;
    }
    EXPECT_TRUE(Active(c.panel)) << c.map;
    EXPECT_FALSE(Active(c.map == 200 ? "info/shilian" : "info/kongjian")) << c.map;
    bed.run(c.continueAfter - 0.1f);
    EXPECT_FALSE(Active("info/jixu")) << c.map;
    bed.run(0.2f);
    EXPECT_TRUE(Active("info/jixu")) << c.map;
    if (c.map == 200) {
      EXPECT_TRUE(Active("info/kongjian/jisha"));  // no wave left: the boss fell
      EXPECT_FALSE(Active("info/kongjian/funcbar/Foreground"));
      EXPECT_EQ(Text("info/kongjian/damage"), std::to_string(BattleResultUI::Instance().Last().boss.damage));
    } else {
      EXPECT_EQ(Text("info/shilian/Label"), c.win ? "胜利" : "失败");
      EXPECT_EQ(Active("info/item"), c.win);
      if (c.win) {
        EXPECT_TRUE(Active("info/item/gutou"));
        EXPECT_FALSE(Active("info/item/Sprite"));
        EXPECT_EQ(Text("info/item/Label"), "x2000");
      }
    }
    BattleResultUI::Instance().CloseUI();
    bed.run(1);
    ASSERT_EQ(Screen("BattleResultUI"), nullptr);
  }
}

// A run whose map has no record, or whose record has no stages, still opens its result.
TEST_F(ResultScreen, AMissingStageRecordOpensTheResultWithoutStages) {
  GameData& data = GameData::Instance();
  const int gold = data.GetGold();
  Finish(77, true, 3, 40, 4);
  Open();
  EXPECT_EQ(Text("info/title"), "");
  EXPECT_EQ(Text("info/jinduLabel"), "进度:3/0");
  EXPECT_EQ(data.GetGold() - gold, 40);
  bed.run(2);
  EXPECT_TRUE(Active("info/jixu"));
}

}  // namespace
