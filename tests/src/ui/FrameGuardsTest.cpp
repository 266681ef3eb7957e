/*
 * Puts PanelManager and UIBehaviourBase into scenes that lack what they look for: no effect node,
 * no tip layer, no AppMain, objects without a Button, null objects and null actions. The tests
 * build a small hierarchy by hand on a TestBed, make the calls, then read the log, the counters or
 * the live timers. Singletons are shared between tests, so each test resets them before it creates
 * its bed.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "core/TimerManager.h"

// A scene without the template tweens and without the tip layer: every open is refused or made
// without fades, with a clear log and no crash.
TEST(PanelManagerGuards, AMissingEffectNodeOrTipLayerIsLoggedNotFatal) {
  ResetSingletonsForTesting();
  engine::testing::ScopedAssetRoots roots(engine::testing::ProjectAssetRoots());
  engine::testing::TestBed bed;
  engine::GameObject::Create("AppMain");
  engine::GameObject* root = engine::GameObject::Create("UIRoot_uipkg");
  engine::GameObject* camera = engine::GameObject::Create("Camera", root->GetTransform());
  // UIParent is there, but neither the effect node nor UITips is, so the two log lines below come
  // from those gaps alone.
  engine::GameObject::Create("UIParent", camera->GetTransform());
  TimerManager::Instance().Init();
  PanelManager* panels = PanelManager::Instance();
  ASSERT_NE(panels, nullptr);
  panels->CreatePanel(EUILogicType::MessageBoxUI);
  EXPECT_TRUE(bed.log().Contains("PanelManager normalUIEffect ==null"));
  panels->CreateTipPanel(EUILogicType::PopWordUI);
  EXPECT_TRUE(bed.log().Contains("PanelManager UITips ==null"));
  panels->CloseTipPanel("PopWordUI");
  // Three frames pass so that a load started by the refused or plain opens can arrive and show a
  // late crash.
  bed.step(3);
  // Runs while the bed is still alive, since locals are destroyed only after the last statement.
  ResetSingletonsForTesting();
}

TEST(PanelManagerGuards, WithoutAppMainThereIsNoManager) {
  ResetSingletonsForTesting();
  engine::testing::TestBed bed;
  EXPECT_EQ(PanelManager::Instance(), nullptr);
  EXPECT_TRUE(bed.log().Contains("PanelManager: there is no AppMain to live on"));
}

TEST(UIBehaviourBase, BindingsReplaceHandlersAndButtonTagsReadMinusOneWithoutAButton) {
  ResetSingletonsForTesting();
  engine::testing::TestBed bed;
  engine::GameObject* screen = engine::GameObject::Create("NoSuchScreen");
  auto* ui = screen->AddComponent<UIBehaviourBase>();
  engine::GameObject* plain = engine::GameObject::Create("plain", screen->GetTransform());
  engine::GameObject* tagged = engine::GameObject::Create("tagged", screen->GetTransform());
  tagged->AddComponent<engine::ui::Button>();
  EXPECT_EQ(ui->GetButtonID(plain), -1);
  EXPECT_EQ(ui->GetButtonID(nullptr), -1);
  // Setting a tag on an object without a Button must be harmless, just as reading one gives -1.
  ui->SetButtonID(plain, 7);
  ui->SetButtonID(tagged, 7);
  EXPECT_EQ(ui->GetButtonID(tagged), 7);
  int first = 0, second = 0;
  ui->AddClick(plain, [&](engine::GameObject*) { ++first; });
  ui->AddClick(plain, [&](engine::GameObject*) { ++second; });
  // A null target registers nothing: first would otherwise be at risk of counting.
  ui->AddClick(nullptr, [&](engine::GameObject*) { ++first; });
  engine::ui::EventListener::Get(plain)->OnPointerClick();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  ResetSingletonsForTesting();
}

TEST(UIBehaviourBase, EveryDelayedActionHasItsOwnTimer) {
  ResetSingletonsForTesting();
  engine::testing::TestBed bed;
  TimerManager::Instance().Init();
  engine::GameObject* screen = engine::GameObject::Create("NoSuchScreen");
  auto* ui = screen->AddComponent<UIBehaviourBase>();
  int runs = 0;
  for (int i = 0; i < 3; ++i) ui->BehaviourInvoke([&runs] { ++runs; }, 0.1f);
  ui->BehaviourInvoke(nullptr, 0.1f);
  // Three calls give three timers; the null action adds none, or the count would be 4.
  EXPECT_EQ(TimerManager::Instance().LiveTimerCount(), 3);
  // The timers are driven by hand here. Six frames of 1/32 s make 0.1875 s, past the 0.1 s delay,
  // and each timer is gone after its single run.
  for (int i = 0; i < 6; ++i) {
    bed.step();
    TimerManager::Instance().OnUpdate();
  }
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(TimerManager::Instance().LiveTimerCount(), 0);
  ResetSingletonsForTesting();
}
