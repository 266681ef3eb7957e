#include <any>
#include <functional>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "core/GameEventMgr.h"
#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicBase.h"
#include "ui/UILogicManager.h"

namespace {

constexpr int kProbeEvent = 424242;

// A screen logic that leaves work pending in its set-up: a one-shot timer, a delayed invoke, an
// event handler and a callback handed out to someone else; and, when asked, work that must
// outlive it.
class ProbeUI : public UILogicBase {
 public:
  int timers = 0, invokes = 0, events = 0, handedOut = 0, afterClose = 0;
  bool outliving = false;
  float delay = 0.5f;
  OnceTimer invoke;
  std::function<void()> handout;

  void Awake(UIBehaviourBase* ui) override {
    UILogicBase::Awake(ui);
    TimerManager::Instance().Schedule(delay, TimerTickCallback(this, &ProbeUI::OnDelay), true);
    invoke = ui->BehaviourInvoke([this] { ++invokes; }, delay);
    GameEventMgr::Instance().RegisterEvent(kProbeEvent, HandlerEvent(this, &ProbeUI::OnEvent));
    handout = WhileOpen([this] { ++handedOut; });
    if (outliving) {
      TimerManager::Instance().Schedule(0.5f, TimerTickCallback(this, &ProbeUI::OnLater).Unbound(), true);
      ui->BehaviourInvoke([this] { ++afterClose; }, 0.5f, UIBehaviourBase::InvokeLife::Game);
    }
  }
  void OnDelay(Timer* timer) {
    TimerManager::Instance().Dispose(timer->onTimerTick);
    ++timers;
  }
  void OnLater(Timer* timer) {
    TimerManager::Instance().Dispose(timer->onTimerTick);
    ++afterClose;
  }
  void OnEvent(const std::any&) { ++events; }
};

// The probe serves the screen "ShopUI" (a plain screen) or "HeroTipUI" (one that fades out for
// 0.3 s after its close) from a scratch template.
class ScreenLifeTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    for (const char* name : {"ShopUI", "HeroTipUI"}) {
      WriteScreen(name, std::string(R"({"name": ")") + name + R"(", "children": [{"name": "info"}]})");
    }
    Serve(EUILogicType::ShopUI);
  }
  void TearDown() override { UILogicManager::ReplaceForTesting(served_, replaced_); }

  void Serve(EUILogicType type) {
    if (replaced_ != nullptr) UILogicManager::ReplaceForTesting(served_, replaced_);
    served_ = type;
    replaced_ = UILogicManager::ReplaceForTesting(type, &probe);
  }
  void Open() {
    panels().CreatePanel(served_);
    for (int i = 0; i < 10 && !probe.IsBuilt(); ++i) bed.step();
    ASSERT_TRUE(probe.IsBuilt());
  }
  void Raise() { GameEventMgr::Instance().ExecuteEvent(kProbeEvent); }

  ProbeUI probe;
  EUILogicType served_ = EUILogicType::ShopUI;
  UILogicBase* replaced_ = nullptr;
};

}  // namespace

TEST_F(ScreenLifeTest, AClosedScreenRunsNoneOfItsPendingWorkAndReopeningBindsItAgain) {
  Open();
  probe.CloseUI();
  EXPECT_FALSE(probe.invoke.Pending());  // the close ends the screen's life at once
  Raise();  // in the frame of the close, the doomed screen's handler is not called either
  bed.run(1.0f);
  Raise();
  probe.handout();
  EXPECT_EQ(Screen("ShopUI"), nullptr);
  EXPECT_EQ(probe.timers, 0);
  EXPECT_EQ(probe.invokes, 0);
  EXPECT_EQ(probe.events, 0);
  EXPECT_EQ(probe.handedOut, 0);
  EXPECT_EQ(GameEventMgr::Instance().GetEvent(kProbeEvent), nullptr);  // dropped at the raise

  Open();
  EXPECT_TRUE(probe.invoke.Pending());
  Raise();
  probe.handout();
  bed.run(1.0f);
  EXPECT_EQ(probe.timers, 1);
  EXPECT_EQ(probe.invokes, 1);
  EXPECT_EQ(probe.events, 1);
  EXPECT_EQ(probe.handedOut, 1);
  EXPECT_FALSE(probe.invoke.Pending());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ScreenLifeTest, ADelayedInvokeCanBeCancelled) {
  Open();
  EXPECT_TRUE(probe.invoke.Cancel());
  EXPECT_FALSE(probe.invoke.Pending());
  EXPECT_FALSE(probe.invoke.Cancel());  // only once
  bed.run(1.0f);
  EXPECT_EQ(probe.invokes, 0);
  EXPECT_EQ(probe.timers, 1);  // the rest goes on
  EXPECT_FALSE(OnceTimer().Pending());
  EXPECT_FALSE(OnceTimer().Cancel());
}

TEST_F(ScreenLifeTest, WorkMarkedToOutliveItsScreenRunsAfterTheClose) {
  probe.outliving = true;
  Open();
  probe.CloseUI();
  bed.run(1.0f);
  EXPECT_EQ(Screen("ShopUI"), nullptr);
  EXPECT_EQ(probe.afterClose, 2);  // the unbound timer and the game-long invoke
  EXPECT_EQ(probe.timers + probe.invokes, 0);
}

TEST_F(ScreenLifeTest, CallbacksMadeWhileNoScreenIsBuiltAreBornGone) {
  TimerTickCallback orphan(&probe, &ProbeUI::OnDelay);
  EXPECT_FALSE(orphan.IsAlive());
  EXPECT_TRUE(orphan.Unbound().IsAlive());
  Open();
  EXPECT_TRUE(TimerTickCallback(&probe, &ProbeUI::OnDelay).IsAlive());
  EXPECT_EQ(orphan, TimerTickCallback(&probe, &ProbeUI::OnDelay));  // one key: Dispose finds it
}

TEST_F(ScreenLifeTest, AScreenFadingOutAfterItsCloseRunsNothingDuringTheFade) {
  Serve(EUILogicType::HeroTipUI);
  probe.delay = 0.1f;  // falls due while the closed screen is still fading
  Open();
  probe.CloseUI();
  bed.run(0.2f);
  ASSERT_NE(Screen("HeroTipUI"), nullptr);  // still there, fading
  Raise();
  probe.handout();
  bed.run(0.5f);
  EXPECT_EQ(Screen("HeroTipUI"), nullptr);
  EXPECT_EQ(probe.timers + probe.invokes + probe.events + probe.handedOut, 0);
}

namespace {

TEST_F(ScreenLifeTest, ATextureForAMeshArrivesOnItsRenderersOwnMaterialAndIsTheScreens) {
  Open();
  auto shared = std::make_shared<engine::Material>(nullptr, "shared");
  engine::GameObject* model = engine::GameObject::Create("model");
  auto* renderer = model->AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterials = {shared};
  UIBehaviourBase* ui = probe.uibase.Get();
  ASSERT_NE(ui, nullptr);
  const size_t before = ui->resourceList.size();
  ui->SetRenderMainTexture(model, "map3_iconpkg");
  EXPECT_EQ(renderer->sharedMaterials.front()->mainTexture, "");  // not before the next frame's delivery
  bed.step();
  EXPECT_EQ(renderer->GetMaterial()->mainTexture, "map3_iconpkg");
  EXPECT_EQ(shared->mainTexture, "");  // other renderers of the shared material keep theirs
  ASSERT_EQ(ui->resourceList.size(), before + 1);
  EXPECT_EQ(ui->resourceList.back(), "map3_iconpkg");  // given back when the screen goes
}

}  // namespace
