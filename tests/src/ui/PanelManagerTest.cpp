/*
 * Checks the life of a screen in PanelManager: an open adds a pending entry and starts a load, the
 * arriving asset becomes an object under the screen layer, and a close hides it, destroys it at
 * the end of the frame or destroys it after a fade. Most tests make these calls in an awkward
 * order and step the bed frame by frame between them. HeroListUI stands for a plain screen,
 * GameSetUI for a fading one and GMUI for a tip-layer one. The pending list, the logic singletons
 * and the asset reference counts are the shared state to watch.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "screens/heroes/HeroListUI.h"
#include "screens/main/GameSetUI.h"
#include "ui/UILogicManager.h"
#include "core/GlobalScripts.h"
#include "ui/WaitLoadingUI.h"

namespace {

// The smallest screen that loads: a panel with one sprite and no tween of its own.
constexpr const char* kPlainScreen = R"({"name": "X", "layer": "UI", "components": [{"type": "Panel"}],
  "children": [{"name": "bg", "components": [{"type": "Sprite", "width": 100, "height": 100}]}]})";

class PanelManagerTest : public UiFixture {
 public:
  void SetUp() override {
    WriteScreen("HeroListUI", kPlainScreen);  // appears and disappears at once
    // GameSetUI (its shipped template) fades in and out.
    WriteScreen("GMUI", kPlainScreen);        // a tip-layer screen
    UiFixture::SetUp();
  }
  // Frames of 1/32 s until the game time has advanced by `seconds` (rounded down).
  void Frames(int n) { bed.step(n); }
};

// One step of ScreenLifecycle; the name goes into the failure trace, as the cases all run inside a
// single test.
struct LifecycleCase {
  const char* name;
  std::function<void(PanelManagerTest&)> run;
};

}  // namespace

// The cases run one after another in the same booted game, so each relies on the clean-up at the
// end of the loop. CloseAllPanel comes last and takes the main screen with it, so no other case
// has to do without that screen.
TEST_F(PanelManagerTest, ScreenLifecycle) {
  const std::vector<LifecycleCase> cases = {
      {"one open gives one object, set up, no pending entry",
       [](PanelManagerTest& t) {
         t.panels().CreatePanel(EUILogicType::HeroListUI);
         EXPECT_EQ(t.Pending("HeroListUI"), 1);
         EXPECT_EQ(t.Screen("HeroListUI"), nullptr);  // the asset arrives in the next frame
         t.bed.step();
         EXPECT_EQ(t.ScreenCount("HeroListUI"), 1);
         EXPECT_TRUE(t.Screen("HeroListUI")->ActiveSelf());
         EXPECT_EQ(t.Pending("HeroListUI"), 0);
         EXPECT_TRUE(HeroListUI::Instance().IsBuilt());
         EXPECT_EQ(HeroListUI::Instance().UIName, "HeroListUI");
       }},
      {"two opens before the arrival give one object and leave one pending entry",
       [](PanelManagerTest& t) {
         t.panels().CreatePanel(EUILogicType::HeroListUI);
         t.panels().CreatePanel(EUILogicType::HeroListUI);
         // Entries are counted per open, not per screen. The arrival removes one of the two, which
         // is why one remains below.
         EXPECT_EQ(t.Pending("HeroListUI"), 2);
         t.bed.step(2);
         EXPECT_EQ(t.ScreenCount("HeroListUI"), 1);
         EXPECT_EQ(t.Pending("HeroListUI"), 1);
       }},
      {"a close during the load creates the screen hidden with its set-up run",
       [](PanelManagerTest& t) {
         t.panels().CreatePanel(EUILogicType::HeroListUI);
         t.panels().ClosePanel(EUILogicType::HeroListUI);
         // The close removes the entry but does not stop the load. The arriving asset finds no
         // entry and is therefore created inactive, though fully set up.
         EXPECT_EQ(t.Pending("HeroListUI"), 0);
         t.bed.step();
         ASSERT_NE(t.Screen("HeroListUI"), nullptr);
         EXPECT_FALSE(t.Screen("HeroListUI")->ActiveSelf());
         EXPECT_TRUE(HeroListUI::Instance().IsBuilt());
         // The object already exists, so this open shows it within the call and adds no entry.
         t.panels().CreatePanel(EUILogicType::HeroListUI);  // a later open shows it
         EXPECT_TRUE(t.Screen("HeroListUI")->ActiveSelf());
         EXPECT_EQ(t.Pending("HeroListUI"), 0);
       }},
      {"a plain close destroys at the end of the frame",
       [](PanelManagerTest& t) {
         t.panels().CreatePanel(EUILogicType::HeroListUI);
         t.bed.step();
         t.panels().ClosePanel(EUILogicType::HeroListUI);
         // Destruction waits for the end of the frame, so the closed object can still be found
         // here.
         EXPECT_NE(t.Screen("HeroListUI"), nullptr);
         t.bed.step();
         EXPECT_EQ(t.Screen("HeroListUI"), nullptr);
         EXPECT_FALSE(HeroListUI::Instance().IsBuilt());
         EXPECT_EQ(HeroListUI::Instance().UIName, "HeroListUI");  // kept after the destruction
       }},
      {"a fading close is there at 0.28 s and gone at 0.31 s",
       [](PanelManagerTest& t) {
         t.panels().CreatePanel(EUILogicType::GameSetUI);
         t.bed.step();
         ASSERT_NE(t.Screen("GameSetUI"), nullptr);
         t.panels().ClosePanel(EUILogicType::GameSetUI);
         t.bed.step(9);  // 0.28125 s
         EXPECT_NE(t.Screen("GameSetUI"), nullptr);
         t.bed.step();  // 0.3125 s
         EXPECT_EQ(t.Screen("GameSetUI"), nullptr);
       }},
      {"a fading screen opened again during its fade-out is opened anew once the old one is gone",
       [](PanelManagerTest& t) {
         t.panels().CreatePanel(EUILogicType::GameSetUI);
         t.bed.step();
         // Held through a Ref, which reads as null once the object is destroyed; a plain pointer
         // would dangle.
         engine::Ref<engine::GameObject> old = t.Screen("GameSetUI");
         t.panels().ClosePanel(EUILogicType::GameSetUI);
         t.bed.step(4);
         t.panels().CreatePanel(EUILogicType::GameSetUI);
         EXPECT_TRUE(t.panels().GetPanelState("GameSetUI")) << "the open is kept while the old one fades";
         // Together with the 4 frames before, 14 frames or 0.4375 s have passed since the close.
         // The old object goes at about 0.3 s, and the rest leaves time for the new one to load.
         t.bed.step(10);
         EXPECT_EQ(old.Get(), nullptr);
         ASSERT_NE(t.Screen("GameSetUI"), nullptr) << "the open is not lost";
         EXPECT_TRUE(t.Screen("GameSetUI")->ActiveSelf());
         EXPECT_TRUE(GameSetUI::Instance().IsBuilt()) << "the new screen is set up";
         EXPECT_EQ(t.Pending("GameSetUI"), 0);
       }},
      {"a close of a screen reopened during its fade-out drops the reopen",
       [](PanelManagerTest& t) {
         t.panels().CreatePanel(EUILogicType::GameSetUI);
         t.bed.step();
         t.panels().ClosePanel(EUILogicType::GameSetUI);
         t.bed.step(2);
         t.panels().CreatePanel(EUILogicType::GameSetUI);
         // The second close has to cancel the reopen that is being kept, or the screen would come
         // back after the fade. 16 frames, 0.5 s, are enough to see that it does not.
         t.panels().ClosePanel(EUILogicType::GameSetUI);
         t.bed.step(14);
         EXPECT_EQ(t.Screen("GameSetUI"), nullptr);
         EXPECT_FALSE(t.panels().GetPanelState("GameSetUI"));
       }},
      {"a fading destroy holds while the time scale is 0",
       [](PanelManagerTest& t) {
         t.panels().CreatePanel(EUILogicType::GameSetUI);
         t.bed.step();
         t.panels().ClosePanel(EUILogicType::GameSetUI);
         // With scale 0 the 40 frames add no game time, so the fade delay does not run down.
         engine::Time::SetTimeScale(0);
         t.bed.step(40);
         EXPECT_NE(t.Screen("GameSetUI"), nullptr);
         // The scale is global and must go back to 1, or the later cases would stand still. The 11
         // frames that follow make 0.34375 s, past the delay of about 0.3 s.
         engine::Time::SetTimeScale(1);
         t.bed.step(11);
         EXPECT_EQ(t.Screen("GameSetUI"), nullptr);
       }},
      {"a close of WaitLoadingUI only hides it",
       [](PanelManagerTest& t) {
         WaitLoadingUI::Instance().Show();
         t.bed.step();
         ASSERT_NE(t.Screen("WaitLoadingUI"), nullptr);
         t.panels().ClosePanel(EUILogicType::WaitLoadingUI);
         t.bed.step(2);
         ASSERT_NE(t.Screen("WaitLoadingUI"), nullptr);
         EXPECT_FALSE(t.Screen("WaitLoadingUI")->ActiveSelf());
         // The hidden object was kept, so showing it again needs no load and works within the
         // call.
         WaitLoadingUI::Instance().Show();
         EXPECT_TRUE(t.Screen("WaitLoadingUI")->ActiveSelf());
         WaitLoadingUI::Instance().Hide();
         EXPECT_FALSE(t.Screen("WaitLoadingUI")->ActiveSelf());
         // An ordinary close only hides this screen; the forced one is needed to really remove it
         // before the next case.
         t.panels().ForceCLosePanel("WaitLoadingUI");
         t.bed.step();
       }},
      {"WaitLoadingUI hidden before its arrival is created hidden",
       [](PanelManagerTest& t) {
         WaitLoadingUI::Instance().Show();
         WaitLoadingUI::Instance().Hide();
         // The load goes on after Hide, so the screen still arrives, but inactive.
         t.bed.step();
         ASSERT_NE(t.Screen("WaitLoadingUI"), nullptr);
         EXPECT_FALSE(t.Screen("WaitLoadingUI")->ActiveSelf());
         t.panels().ForceCLosePanel("WaitLoadingUI");
         t.bed.step();
       }},
      {"two tip-layer opens before the arrival give one object",
       [](PanelManagerTest& t) {
         int called = 0;
         t.panels().CreateTipPanel(EUILogicType::GMUI, [&called] { ++called; });
         t.panels().CreateTipPanel(EUILogicType::GMUI, [&called] { ++called; });
         t.bed.step(2);
         engine::GameObject* tips = t.bed.find("/UIRoot_uipkg/Camera/UITips");
         int copies = 0;
         // Counts the children by name, because a lookup by path would find the first copy and
         // miss a second one.
         for (auto& child : tips->GetTransform()->Children()) copies += child->Name() == "GMUI";
         EXPECT_EQ(copies, 1);
         EXPECT_EQ(called, 1);  // the second arrival only activates the copy
         t.panels().CloseTipPanel("GMUI");
         t.bed.step();
         EXPECT_EQ(t.Tip("GMUI"), nullptr);
       }},
      {"CloseAllPanel during a load empties the pending list: the screen arrives hidden",
       [](PanelManagerTest& t) {
         t.panels().CreatePanel(EUILogicType::HeroListUI);
         t.panels().CloseAllPanel();
         // With no entry left, the load ends as it does after a single close: the screen is
         // created but stays hidden.
         EXPECT_TRUE(t.panels().PendingPanels().empty());
         t.bed.step();
         ASSERT_NE(t.Screen("HeroListUI"), nullptr);
         EXPECT_FALSE(t.Screen("HeroListUI")->ActiveSelf());
         EXPECT_EQ(t.Screen("MainUI"), nullptr);  // the main screen went with the rest
         EXPECT_NE(t.Tip("PopWordUI"), nullptr);  // the tip layer is left alone
       }},
  };
  for (const LifecycleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Compared as a difference, so that errors logged earlier do not count against this case.
    const int errors = Errors();
    c.run(*this);
    // The double open can leave both an object and a pending entry for HeroListUI, which therefore
    // gets two calls. After the frame, the reference counts must be back at 0, or a case has
    // leaked its asset.
    panels().ForceCLosePanel("HeroListUI");
    panels().ForceCLosePanel("HeroListUI");
    panels().ForceCLosePanel("GameSetUI");
    bed.step();
    EXPECT_EQ(Errors(), errors);
    EXPECT_EQ(Refs("HeroListUI_uipkg"), 0);
    EXPECT_EQ(Refs("GameSetUI_uipkg"), 0);
    EXPECT_EQ(Refs("GMUI_uipkg"), 0);
  }
}

TEST_F(PanelManagerTest, FadingScreensFadeInOverAFewTenthsAndPlainOnesDoNot) {
  EXPECT_EQ(panels().Effects().size(), 24u);
  panels().CreatePanel(EUILogicType::GameSetUI);
  panels().CreatePanel(EUILogicType::HeroListUI);
  bed.step();
  auto* fade = Screen("GameSetUI")->GetComponent<engine::ui::TweenAlpha>();
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->duration, 0.4f);
  EXPECT_EQ(Screen("HeroListUI")->GetComponent<engine::ui::TweenAlpha>(), nullptr);
  // 14 frames are 0.4375 s, just past the 0.4 s of the fade, so the value has reached its end.
  bed.step(14);
  EXPECT_FLOAT_EQ(fade->Value(), 1.0f);
}

TEST_F(PanelManagerTest, OpeningAShownScreenOnlyReactivatesItWithoutANewSetUp) {
  panels().CreatePanel(EUILogicType::HeroListUI);
  bed.step();
  engine::GameObject* first = Screen("HeroListUI");
  // Hidden behind the manager's back; the open must bring back this same object, without a load
  // and without a pending entry.
  first->SetActive(false);
  HeroListUI::Instance().Open();
  EXPECT_EQ(Screen("HeroListUI"), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(Pending("HeroListUI"), 0);
}

TEST_F(PanelManagerTest, AnOpenInTheFrameOfTheCloseOpensTheScreenAnewAfterTheFrame) {
  panels().CreatePanel(EUILogicType::HeroListUI);
  bed.step();
  engine::Ref<engine::GameObject> old = Screen("HeroListUI");
  panels().ClosePanel(EUILogicType::HeroListUI);
  // The closed object still exists at this moment. Merely reactivating it would lose the open at
  // the end of the frame, so a new object has to follow.
  panels().CreatePanel(EUILogicType::HeroListUI);  // a dialog opened again from its own button
  bed.step(3);
  EXPECT_EQ(old.Get(), nullptr);
  ASSERT_NE(Screen("HeroListUI"), nullptr) << "the second open is not lost with the closed object";
  EXPECT_TRUE(HeroListUI::Instance().IsBuilt());
  EXPECT_EQ(ScreenCount("HeroListUI"), 1);
}

TEST_F(PanelManagerTest, AnAssetThatIsNoTemplateIsLoggedAndLeavesItsPendingEntry) {
  // Replaces the asset of a known screen with plain text, so that the load succeeds and only the
  // reading as a template fails.
  const auto path = scratch_ / "BuildResData/ResUI/UIPKG/HeroTipUI_uipkg.bytes";
  std::ofstream(path) << "not a screen";
  panels().CreatePanel(EUILogicType::HeroTipUI);
  bed.step(2);
  EXPECT_TRUE(bed.log().Contains("HeroTipUI the asset is not an object template"));
  EXPECT_EQ(Screen("HeroTipUI"), nullptr);
  // The entry goes away when a screen is created, and none was.
  EXPECT_EQ(Pending("HeroTipUI"), 1);
}

TEST_F(PanelManagerTest, AScreenWithoutRegisteredLogicGetsNoSetUpAndIsLoggedTwice) {
  WriteScreen("NoSuchUI", kPlainScreen);
  panels().CreatePanel("NoSuchUI");
  bed.step();
  ASSERT_NE(Screen("NoSuchUI"), nullptr);
  // The missing logic is logged once at the arrival and once more at the close. The object itself
  // is still created and destroyed, and its asset is released.
  EXPECT_EQ(bed.log().Count("UILogicManager GetUILogic notfindNoSuchUI"), 1);
  panels().ClosePanel("NoSuchUI");
  bed.step();
  EXPECT_EQ(bed.log().Count("UILogicManager GetUILogic notfindNoSuchUI"), 2);
  EXPECT_EQ(Refs("NoSuchUI_uipkg"), 0);
}

TEST_F(PanelManagerTest, CloseUiOfANeverBuiltScreenDoesNothing) {
  const int errors = Errors();
  // The logic object exists without a screen, so closing it must neither fail nor log an error.
  UILogicManager::GetUILogic(EUILogicType::QiyueUI)->CloseUI();
  bed.step();
  EXPECT_EQ(Errors(), errors);
}

TEST_F(PanelManagerTest, TheScreenLayerIsLookedUpOnceAndTheTemplateTweensAreRead) {
  EXPECT_FALSE(bed.log().Contains("PanelManager normalTweenPosition ==null"));
  EXPECT_FALSE(bed.log().Contains("PanelManager normalUIScale ==null"));
  EXPECT_FALSE(bed.log().Contains("PanelManager normalUIEffect ==null"));
  EXPECT_EQ(panels().Parent(), bed.find("/UIRoot_uipkg/Camera/UIParent")->GetTransform());
}

TEST_F(PanelManagerTest, SlidesMoveTheNewScreenInFromItsSide) {
  panels().CreatePanel(EUILogicType::HeroListUI);
  bed.step();
  engine::GameObject* old = Screen("HeroListUI");
  engine::Ref<engine::GameObject> oldRef = old;
  // Passes the previous screen along with the direction: the new one slides from a positive x to
  // 0, and the previous one is destroyed after its own slide. That is why the test keeps a Ref to
  // it.
  panels().CreatePanel("GameSetUI", {}, old, UIMoveType_left);
  bed.step();
  auto* slide = Screen("GameSetUI")->GetComponent<engine::ui::TweenPosition>();
  ASSERT_NE(slide, nullptr);
  EXPECT_GT(slide->from.x, 0.0f);
  EXPECT_FLOAT_EQ(slide->to.x, 0.0f);
  bed.step(40);
  EXPECT_FALSE(oldRef);  // the previous screen went when its slide finished
}

TEST_F(PanelManagerTest, TheFirstPressLoadsTheTapEffectOutOfSightAndLaterPressesShowItThere) {
  EXPECT_EQ(panels().TouchEffect(), nullptr);
  ASSERT_GT(engine::Application::ScreenWidth(), 0);
  // The first press only starts the load. The effect arrives parked at (-1000, 1000), so it is not
  // seen at a place where the press is already over.
  bed.tapAt({100, 200});
  bed.step(2);
  engine::GameObject* effect = panels().TouchEffect();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetTransform()->Parent(), bed.find("/UIRoot_uipkg/Camera/UITips")->GetTransform());
  EXPECT_FLOAT_EQ(effect->GetTransform()->LocalPosition().x, -1000.0f);
  EXPECT_FLOAT_EQ(effect->GetTransform()->LocalPosition().y, 1000.0f);
  const float cx = static_cast<float>(engine::Application::ScreenWidth()) / 2;
  const float cy = static_cast<float>(engine::Application::ScreenHeight()) / 2;
  // The middle of the display maps to the local origin of the tip layer, so the effect must move
  // to (0, 0).
  bed.tapAt({cx, cy});
  bed.step();
  EXPECT_NEAR(effect->GetTransform()->LocalPosition().x, 0.0f, 1e-3);
  EXPECT_NEAR(effect->GetTransform()->LocalPosition().y, 0.0f, 1e-3);
  EXPECT_EQ(panels().TouchEffect(), effect);  // restarted, not loaded again
}

TEST_F(PanelManagerTest, ATabletDisplayScalesScreensThatAskForItButNotTipScreens) {
  WriteScreen("CardUI", R"({"name": "CardUI", "components": [{"type": "Panel"},
    {"type": "UIScaleSizeForPad", "PadScaleSize": 1.3}]})");
  WriteScreen("GMUI", R"({"name": "GMUI", "components": [{"type": "Panel"}, {"type": "UIScaleSizeForPad"}]})");
  GlobalScripts::g_Instance();  // made first: its making clears the sizes
  GlobalScripts::SetScreenWidth(1024);
  // The height to width ratio decides. 0.755 is 0.005 away from 0.75 and counts as a tablet, while
  // 0.765 further down no longer does.
  GlobalScripts::SetScreenHeight(1024 * 0.755f);
  panels().CreatePanel(EUILogicType::HeroListUI);  // no UIScaleSizeForPad
  panels().CreatePanel(EUILogicType::CardUI);
  panels().CreateTipPanel(EUILogicType::GMUI);
  bed.step();
  EXPECT_FLOAT_EQ(Screen("CardUI")->GetTransform()->LocalScale().x, 1.3f);
  EXPECT_FLOAT_EQ(Screen("HeroListUI")->GetTransform()->LocalScale().x, 1.0f);
  // GMUI carries the same component, yet the tip layer ignores it.
  EXPECT_FLOAT_EQ(Tip("GMUI")->GetTransform()->LocalScale().x, 1.0f);
  // The old object must go first, as an open of a shown screen would only reactivate it at its old
  // scale.
  panels().ForceCLosePanel("CardUI");
  bed.step();
  GlobalScripts::SetScreenHeight(1024 * 0.765f);  // 0.015 away: normal size
  panels().CreatePanel(EUILogicType::CardUI);
  bed.step(2);
  ASSERT_NE(Screen("CardUI"), nullptr);
  EXPECT_FLOAT_EQ(Screen("CardUI")->GetTransform()->LocalScale().x, 1.0f);
  GlobalScripts::Forget();
}
