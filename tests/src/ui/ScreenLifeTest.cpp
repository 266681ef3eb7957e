#include <any>
#include <functional>

#include "UiFixture.h"
#include "core/GameEventMgr.h"
#include "core/TimerManager.h"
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
  Invocation invoke;
  std::function<void()> handout;

  void Awake(UIBehaviourBase* ui) override {
    UILogicBase::Awake(ui);
    TimerManager::Instance().Schedule(0.5f, TimerTickCallback(this, &ProbeUI::OnDelay), true);
    invoke = ui->BehaviourInvoke([this] { ++invokes; }, 0.5f);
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

// The probe serves the screen "ShopUI" (a plain, non-fading screen) from a scratch template.
class ScreenLifeTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    WriteScreen("ShopUI", R"({"name": "ShopUI", "children": [{"name": "info"}]})");
    replaced_ = UILogicManager::ReplaceForTesting(EUILogicType::ShopUI, &probe);
  }
  void TearDown() override { UILogicManager::ReplaceForTesting(EUILogicType::ShopUI, replaced_); }

  void Open() {
    panels().CreatePanel(EUILogicType::ShopUI);
    for (int i = 0; i < 10 && !probe.IsBuilt(); ++i) bed.step();
    ASSERT_TRUE(probe.IsBuilt());
  }
  void Raise() { GameEventMgr::Instance().ExecuteEvent(kProbeEvent); }

  ProbeUI probe;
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
  EXPECT_FALSE(Invocation().Pending());
  EXPECT_FALSE(Invocation().Cancel());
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
