/*
 * Boots the game on the test engine and steps it frame by frame, checking when each part of
 * start-up shows up in the log and in the managers' state. A test that needs the running game
 * calls Boot itself, so whatever start-up reads, such as the language preference or the asset
 * roots, has to be set ahead of that call. The singletons and the static settings are shared
 * between tests, and the fixture puts them back before and after each one. The fixture's frame
 * count moves only inside FrameOf; a direct bed.step() advances the game without being counted.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "BootFixture.h"
#include "core/boot/AppMain.h"
#include "core/resources/AudioTools.h"
#include "core/DoNotDestory.h"
#include "core/boot/GameManager.h"
#include "core/boot/GameStartLogic.h"
#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/testing/AssetProbes.h"
#include "ui/PanelManager.h"

namespace {

class BootTest : public BootFixture {};

}  // namespace

TEST_F(BootTest, StartUpOrderAtThirtyFramesASecond) {
  Boot();
  engine::GameObject* root = bed.find("/AppMain");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->IsPersistent());
  EXPECT_TRUE(engine::Application::NeverSleep());
  EXPECT_EQ(engine::Application::TargetFrameRate(), 25);  // from the wake until the first frame

  // FrameOf returns the current count at once if the text is already in the log, so these calls
  // must follow the order in which the lines appear. Asked for after frame 4, the frame 2 line
  // would be reported as 4.
  EXPECT_EQ(FrameOf("MainGame: started"), 1);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
  EXPECT_TRUE(TimerManager::Instance().IsInited());
  EXPECT_EQ(GameManager::Instance().GetCurrntStep(), Logic_Null);

  // GameStartLogic's first frame is the next one: loading screen and language, then 0.1 s.
  EXPECT_EQ(FrameOf("GameStartLogic: loading screen requested"), 2);
  EXPECT_TRUE(PanelManager::Instance()->GetPanelState("LoadingUI"));
  EXPECT_EQ(GameManager::Instance().GetCurrntStep(), Logic_Null);
  // Three passes of 1/30 s add up to just over 0.1 s: the fourth frame.
  EXPECT_EQ(FrameOf("GameStartLogic: entering the main logic step"), 4);
  EXPECT_EQ(GameManager::Instance().GetCurrntStep(), Logic_Main);
  // The last step is still Logic_Null, because entering the main step left no other step behind.
  EXPECT_EQ(GameManager::Instance().GetLastScene(), Logic_Null);
  // The scene load completes at the end of the same frame and the main step sets itself up.
  EXPECT_TRUE(bed.log().Contains("LogicMainScene: MainScene loaded, loading the configuration tables"));
  EXPECT_EQ(bed.engine().ActiveSceneName(), "MainScene");
  EXPECT_TRUE(GameManager::Instance().CurScene()->IsInit());
  bed.step();
  EXPECT_EQ(root->GetComponent<GameStartLogic>(), nullptr);  // it removed itself
  EXPECT_EQ(bed.find("/AppMain"), root);                      // and the root survived the load
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Language"));      // the choice is not written
}

TEST_F(BootTest, TheMainStepIsNeverEnteredWhileTimeStandsStill) {
  Boot();
  // Frames still run at time scale 0, but they add nothing to the 0.1 s wait. The loading screen
  // does not depend on that wait and still comes in frame 2.
  engine::Time::SetTimeScale(0.0f);
  EXPECT_EQ(FrameOf("GameStartLogic: loading screen requested"), 2);
  EXPECT_EQ(FrameOf("GameStartLogic: entering the main logic step", 200), 0);
  EXPECT_EQ(GameManager::Instance().GetCurrntStep(), Logic_Null);
  engine::Time::SetTimeScale(1.0f);
  // The count stands at 202 by now, 2 frames plus the 200 that ran in vain, so only the fact that
  // the step is entered is checked, not the frame.
  EXPECT_GT(FrameOf("GameStartLogic: entering the main logic step"), 0);
}

TEST_F(BootTest, TheLanguageComesFromThePreferenceThenTheSystem) {
  struct Row {
    int preference;  // 0: not stored
    const char* system;
    bool paid;
    int type;
  };
  // A stored 1, 2 or 3 wins over the system language; 0, 4 and -1 fall through to it. In these
  // rows ChineseTraditional then gives 2 in either build, and the other names give 1 in the free
  // build and 3 in the paid one. {-1, "English", true} therefore ends at 3, and {4,
  // "ChineseTraditional", true} at 2.
  const std::vector<Row> rows = {
      {2, "English", false, 2},           {3, "ChineseSimplified", false, 3},
      {1, "English", true, 1},            {0, "ChineseSimplified", false, 1},
      {0, "Chinese", false, 1},           {0, "ChineseTraditional", false, 2},
      {0, "English", false, 1},           {0, "English", true, 3},
      {4, "ChineseTraditional", true, 2}, {-1, "English", true, 3},
      {4, "Japanese", false, 1},          {0, "Chinese Simplified", true, 3},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(GameStartLogic::ChooseLanguageType(row.preference, row.system, row.paid), row.type)
        << row.preference << " " << row.system << " paid=" << row.paid;
  }
}

TEST_F(BootTest, TheStartUpComponentAppliesTheLanguageRule) {
  // The two sources disagree: English alone would give type 1 in the free build, which is also the
  // fixture's starting value, so a 2 can only come from the preference.
  engine::PlayerPrefs::SetInt("Language", 2);
  engine::Application::SetSystemLanguage("English");
  Boot();
  FrameOf("GameStartLogic: loading screen requested");
  EXPECT_EQ(Language::Type, 2);
  EXPECT_TRUE(bed.log().Contains("language type 2"));
}

TEST_F(BootTest, TheBootSceneFileKeepsItsRootsAndGetsTheRootBehaviour) {
  engine::testing::ScopedAssetRoots roots(engine::testing::ProjectAssetRoots());
  Boot();
  engine::GameObject* root = bed.find("/AppMain");
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->GetComponent<AppMain>(), nullptr);
  EXPECT_EQ(AppMain::sInstance.Get(), root->GetComponent<AppMain>());
  EXPECT_NE(bed.find("/AudioTools/MusicSource"), nullptr);
  EXPECT_NE(bed.find("/UIRoot_uipkg/Camera/UIParent"), nullptr);
  EXPECT_GT(FrameOf("LogicMainScene: MainScene loaded"), 0);
  EXPECT_NE(bed.find("/MainRoot/EffectRoot"), nullptr);
  // The same path is looked up again after MainScene has loaded, since the music source has to
  // outlive the change of scene.
  EXPECT_NE(bed.find("/AudioTools/MusicSource"), nullptr);
  // The sound channels are the boot scene's too: a sound plays on the first free channel.
  ASSERT_NE(bed.find("/AudioTools")->GetComponent<AudioTools>(), nullptr);
  EXPECT_TRUE(AudioTools::audiotools);
  EXPECT_NE(AudioTools::PlaySound("ui_dianji_soundpkg", 0.5f, 1.0f), 0);
}

TEST_F(BootTest, AnErrorInTheAssetPumpIsLoggedAndTheTimersStillRun) {
  Boot();
  bed.step();  // AppMain's first frame
  MainGame::Instance().SetAssetPumpForTesting([] { throw std::runtime_error("pump failed"); });
  int fired = 0;
  int owner = 0;
  // With a delay of 0 the timer fires once a frame, so `fired` counts the frames in which the
  // timers ran although the pump threw.
  TimerManager::Instance().Schedule(
      0.0f, TimerTickCallback::Keyed(&owner, "t", [&fired](Timer*) { ++fired; }), true);
  bed.step();
  EXPECT_TRUE(bed.log().Contains("[Application Update] pump failed "));
  EXPECT_EQ(fired, 1);
  bed.step();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(bed.log().Count("[Application Update] pump failed "), 2);
  // The error was caught inside the game's update; one that reached the engine would be counted
  // here.
  EXPECT_EQ(bed.engine().EscapedErrorCount(), 0);
}

TEST_F(BootTest, ALevelLoadedBeforeAnyStepDoesNothing) {
  Boot();
  bed.step();
  // The scene is loaded directly, without ChangeLogicStep, so there is no current step to
  // initialise when it arrives. Only two frames run in this test, too few for start-up to enter
  // the main step by itself in frame 4.
  bed.engine().LoadSceneAsync(GameBoot::kMainScene);
  bed.step();
  EXPECT_EQ(GameManager::Instance().GetCurrntStep(), Logic_Null);
  EXPECT_FALSE(bed.log().Contains("LogicMainScene: MainScene loaded"));
}

TEST_F(BootTest, FocusPauseAndQuitChangeNothingButRunTheQuitCallback) {
  Boot();
  bed.step(2);
  int quits = 0;
  MainGame::Instance().CallbackOnQuit = [&quits] { ++quits; };
  bed.engine().NotifyFocus(false);
  bed.engine().NotifyFocus(true);
  bed.engine().NotifyPause(true);
  bed.engine().NotifyPause(false);
  bed.engine().NotifyQuit();
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(bed.engine().EscapedErrorCount(), 0);
  EXPECT_EQ(bed.log().CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(BootTest, TheDelayedCallWaitsOnScaledGameTime) {
  Boot();
  bed.step();
  int calls = 0;
  // 0.2 s is six frames of 1/30 s. The 30 frozen frames add nothing, five running ones reach about
  // 0.167 s, and the next check comes after seven, which leaves room for rounding in the float
  // sum.
  AppMain::sInstance->Invoketmp([&calls] { ++calls; }, 0.2f);
  engine::Time::SetTimeScale(0.0f);
  bed.step(30);
  EXPECT_EQ(calls, 0);
  engine::Time::SetTimeScale(1.0f);
  bed.step(5);  // 5/30 s: not yet
  EXPECT_EQ(calls, 0);
  bed.step(2);
  EXPECT_EQ(calls, 1);
  bed.step(30);
  EXPECT_EQ(calls, 1);
}

TEST_F(BootTest, AnObjectWithDoNotDestoryOutlivesTheNextLevelLoad) {
  Boot();
  engine::GameObject* kept = engine::GameObject::Create("kept");
  kept->AddComponent<DoNotDestory>();
  engine::GameObject* dropped = engine::GameObject::Create("dropped");
  // A raw pointer to a destroyed object must not be used, while a Ref can still be tested after
  // the load and turns false once its object is gone.
  engine::Ref<engine::GameObject> keptRef = kept;
  engine::Ref<engine::GameObject> droppedRef = dropped;
  bed.step();  // its first frame
  bed.engine().LoadSceneAsync(GameBoot::kMainScene);
  bed.step();
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(droppedRef);
}
