/*
 * Drives GameManager's step changes by hand and checks how one step is left and the next one
 * entered. ChangeLogicStep switches the current step at once, but the new step is initialised only
 * when its scene has loaded, which takes a bed.step(). The tests therefore step between a change
 * and a check that IsInit is true.
 */
#include <gtest/gtest.h>

#include "BootFixture.h"
#include "core/boot/GameManager.h"
#include "core/boot/LogicBattleScene.h"
#include "core/boot/LogicMainScene.h"
#include "engine/core/Time.h"
#include "ui/PanelManager.h"

namespace {

// The game booted with its time frozen, so the start-up component never requests a step: the
// test drives GameManager itself.
class LogicStepTest : public BootFixture {
 protected:
  LogicStepTest() {
    // The login and battle steps need scenes to load; empty ones are enough, and they must be
    // registered before a test changes to those steps.
    bed.engine().RegisterScene("LoginScene", [] {});
    bed.engine().RegisterScene("BattleScene", [] {});
  }
  void SetUp() override {
    Boot();
    engine::Time::SetTimeScale(0.0f);
    bed.step();
  }
  // The base constructor resets the singletons before this member is bound, so the reference is to
  // the manager the test goes on to use.
  GameManager& game = GameManager::Instance();
  int MainLoads() { return bed.log().Count("LogicMainScene: loading the scene MainScene"); }
};

}  // namespace

TEST_F(LogicStepTest, ChangingToAnotherStepLeavesTheCurrentOne) {
  game.ChangeLogicStep(Logic_Null);
  EXPECT_EQ(game.GetCurrntStep(), Logic_Null);
  EXPECT_EQ(game.CurScene(), nullptr);

  game.ChangeLogicStep(Logic_Main);
  EXPECT_EQ(game.GetCurrntStep(), Logic_Main);
  EXPECT_EQ(game.GetLastScene(), Logic_Null);  // nothing was left
  EXPECT_FALSE(game.CurScene()->IsInit());     // not before its scene has loaded
  bed.step();
  EXPECT_TRUE(game.CurScene()->IsInit());

  game.ChangeLogicStep(Logic_Battle);
  EXPECT_EQ(game.GetCurrntStep(), Logic_Battle);
  EXPECT_EQ(game.GetLastScene(), Logic_Main);
  EXPECT_FALSE(game.GetLogicScene(Logic_Main)->IsInit());
  bed.step();
  EXPECT_EQ(bed.engine().ActiveSceneName(), "BattleScene");
  EXPECT_TRUE(game.CurScene()->IsInit());
  EXPECT_EQ(game.GetLogicScene(Logic_Max), nullptr);
}

TEST_F(LogicStepTest, ChangingToTheCurrentStepReloadsItAndKeepsTheLastStep) {
  game.ChangeLogicStep(Logic_Login);
  bed.step();
  game.ChangeLogicStep(Logic_Main);
  bed.step();
  ASSERT_EQ(game.GetLastScene(), Logic_Login);
  EXPECT_EQ(MainLoads(), 1);

  // A change to the current step is not ignored: the step is left and entered again, but
  // Logic_Login stays the last step.
  game.ChangeLogicStep(Logic_Main);
  EXPECT_EQ(MainLoads(), 2);                 // Active again
  EXPECT_FALSE(game.CurScene()->IsInit());   // after Deactive
  EXPECT_EQ(game.GetLastScene(), Logic_Login);
  EXPECT_EQ(game.GetCurrntStep(), Logic_Main);
  bed.step();
  EXPECT_TRUE(game.CurScene()->IsInit());
}

TEST_F(LogicStepTest, RequestingNothingOnlyShowsTheLoadingScreen) {
  game.RequestChangeLogic(Logic_Null, true);
  EXPECT_TRUE(PanelManager::Instance()->GetPanelState("LoadingUI"));
  EXPECT_EQ(game.GetCurrntStep(), Logic_Null);
  EXPECT_EQ(game.GetNextStep(), Logic_Null);
  // Without the loading screen the request takes effect within the call, so the next and the
  // current step are both Logic_Main.
  game.RequestChangeLogic(Logic_Main, false);
  EXPECT_EQ(game.GetNextStep(), Logic_Main);
  EXPECT_EQ(game.GetCurrntStep(), Logic_Main);
}

TEST_F(LogicStepTest, TheUnusedBattleStepCountsFortyFramesOfProgress) {
  LogicBattleScene battle;
  battle.OnInit();
  for (int i = 0; i < 39; ++i) battle.Update();
  EXPECT_TRUE(battle.IsLoading());
  EXPECT_FLOAT_EQ(battle.Progress(), 39.0f / 40.0f);
  battle.Update();
  EXPECT_FALSE(battle.IsLoading());
  EXPECT_FLOAT_EQ(battle.Progress(), 1.0f);
  // Progress stays at 1 after the fortieth update instead of growing to 41/40.
  battle.Update();
  EXPECT_FLOAT_EQ(battle.Progress(), 1.0f);
}
