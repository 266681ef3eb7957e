/*
 * Drives the message box, the toasts, the day fade, the loading bar and the main screen through
 * their singletons, then looks at the objects that appear under the UI root. Opening and closing
 * take effect over frames, so a test steps the bed between an action and the check of the object
 * tree. The logic singletons outlive their screens; after a close, the tests therefore check that
 * handles read empty and that the package's reference count is back to 0. Times are checked by
 * running the bed to just before and just after a limit.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "screens/main/MainUI.h"
#include "core/GameEventMgr.h"
#include "core/GlobalVariable.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/LoadingUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PopWordUI.h"

namespace {

// Box builds the path of a part of the message box, or of the box itself when no part is given.
class DialogsTest : public UiFixture {
 protected:
  std::string Box(const std::string& path = "") {
    return std::string(kLayer) + "MessageBoxUI" + (path.empty() ? "" : "/" + path);
  }
  engine::GameObject* ToastLayer() { return Tip("PopWordUI"); }
  // The toasts now alive, in child order. The hidden template word_item sits under the same parent
  // and is skipped, as are children already destroyed but still listed. The pointers do not own
  // anything, so keep an engine::Ref when a toast has to be watched across frames.
  std::vector<engine::GameObject*> Toasts() {
    std::vector<engine::GameObject*> out;
    engine::GameObject* layer = ToastLayer();
    if (layer == nullptr) return out;
    for (auto& child : layer->GetTransform()->Children()) {
      if (child->Name() != "word_item" && !child->IsDestroyed()) out.push_back(child.get());
    }
    return out;
  }
};

}  // namespace

TEST_F(DialogsTest, TheOneButtonBoxShowsItsTextAndRunsItsCallbackAfterClosing) {
  int acknowledged = 0;
  bool closedFirst = false;
  MessageBoxUI::Instance().OpenMassageTip("Out of gold", [&] {
    ++acknowledged;
    // Evaluated inside the callback, so it records the state at that moment: either the handle is
    // already empty or the object is marked to go. The object is looked up only if the handle is
    // still set.
    closedFirst = !MessageBoxUI::Instance().uibase || Screen("MessageBoxUI")->IsDoomed();
  });
  bed.step();
  EXPECT_EQ(bed.text(Box("infoLabel")), "Out of gold");
  EXPECT_TRUE(bed.active(Box("ButtonOK")));
  EXPECT_FALSE(bed.active(Box("ButtonConfim")));
  EXPECT_FALSE(bed.active(Box("ButtonCancle")));
  EXPECT_EQ(bed.text(Box("ButtonOK/Button/Label")), Language::GetLanguage(Language::queren));
  // Without this, the comparison above would also pass if the lookup gave an empty text for both
  // sides.
  EXPECT_FALSE(Language::GetLanguage(Language::queren).empty());
  // The callback runs within the tap, so its effects are checked before the next step; the object
  // itself is gone only after that step.
  ASSERT_TRUE(bed.tap(Box("ButtonOK/Button")));
  EXPECT_EQ(acknowledged, 1);
  EXPECT_TRUE(closedFirst);
  bed.step();
  EXPECT_EQ(Screen("MessageBoxUI"), nullptr);
  EXPECT_FALSE(MessageBoxUI::Instance().IsBuilt());
  EXPECT_EQ(Refs("MessageBoxUI_uipkg"), 0);
}

TEST_F(DialogsTest, TheTwoButtonBoxAnswersTrueForConfirmAndFalseForCancel) {
  std::vector<bool> answers;
  // Each round closes its box completely before the next opens, because a box still shown would
  // keep its old text and buttons. The order of the buttons gives the expected answers, true and
  // then false.
  for (const char* button : {"ButtonConfim/Button", "ButtonCancle/Button"}) {
    SCOPED_TRACE(button);
    MessageBoxUI::Instance().OpenMassageConfim("Spend 50 diamonds?", [&](bool yes) { answers.push_back(yes); });
    bed.step();
    EXPECT_FALSE(bed.active(Box("ButtonOK")));
    EXPECT_TRUE(bed.active(Box("ButtonConfim")));
    EXPECT_TRUE(bed.active(Box("ButtonCancle")));
    EXPECT_EQ(bed.text(Box("ButtonCancle/Button/Label")), Language::GetLanguage(Language::Cancle));
    EXPECT_EQ(bed.text(Box("ButtonConfim/Button/Label")), Language::GetLanguage(Language::queren));
    ASSERT_TRUE(bed.tap(Box(button)));
    bed.step();
    EXPECT_EQ(Screen("MessageBoxUI"), nullptr);
    EXPECT_EQ(Refs("MessageBoxUI_uipkg"), 0);
  }
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

// A null callback must be skipped, and the box still closes and goes away.
TEST_F(DialogsTest, ABoxWithoutCallbackOnlyCloses) {
  MessageBoxUI::Instance().OpenMassageTip("Saved", nullptr);
  bed.step();
  ASSERT_TRUE(bed.tap(Box("ButtonOK/Button")));
  bed.step();
  EXPECT_EQ(Screen("MessageBoxUI"), nullptr);
}

// Opening again while a box is up replaces the stored callback but not what is shown. The box
// reads "first", yet its button runs the second callback. The two-button callback is stored apart,
// so the third call neither replaces that one nor runs.
TEST_F(DialogsTest, ABoxOpenedWhileOneIsShownKeepsTheShownBoxAndItsStoredCallbacks) {
  int first = 0, second = 0, confirmed = 0;
  MessageBoxUI::Instance().OpenMassageTip("first", [&] { ++first; });
  bed.step();
  MessageBoxUI::Instance().OpenMassageTip("second", [&] { ++second; });
  MessageBoxUI::Instance().OpenMassageConfim("third", [&](bool) { ++confirmed; });
  bed.step();
  EXPECT_EQ(ScreenCount("MessageBoxUI"), 1);
  EXPECT_EQ(bed.text(Box("infoLabel")), "first");  // its set-up does not run again
  EXPECT_TRUE(bed.active(Box("ButtonOK")));
  ASSERT_TRUE(bed.tap(Box("ButtonOK/Button")));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);  // the one-button callback stored last
  EXPECT_EQ(confirmed, 0);
  bed.step();
  EXPECT_EQ(Refs("MessageBoxUI_uipkg"), 0);
}

TEST_F(DialogsTest, ABoxOpenedFromTheClosingBoxCallbackIsShownAnewWithItsOwnText) {
  // The second box is requested while the first is on its way out. If the request were taken as
  // "already shown", the text "two" would vanish together with the old box.
  MessageBoxUI::Instance().OpenMassageTip("one", [] { MessageBoxUI::Instance().OpenMassageTip("two"); });
  bed.step();
  ASSERT_TRUE(bed.tap(Box("ButtonOK/Button")));
  bed.step(3);
  ASSERT_NE(Screen("MessageBoxUI"), nullptr) << "the second box is not lost with the first";
  EXPECT_EQ(bed.text(Box("infoLabel")), "two");
}

// Each toast takes two depths, the label on top and its sprite one below. From a starting depth d
// the first label is at d + 2, the second sprite at d + 3 and the second label at d + 4, so a
// newer toast covers the older one completely.
TEST_F(DialogsTest, ToastsRiseAreDrawnDeeperEachTimeAndGoAfterFourSeconds) {
  ASSERT_NE(ToastLayer(), nullptr);
  EXPECT_FALSE(bed.active("/UIRoot_uipkg/Camera/UITips/PopWordUI/word_item"));
  const int before = PopWordUI::Instance().depth;
  PopWordUI::Instance().Pop("Gold +100", 0, 1, 0, 1);
  PopWordUI::Instance().Pop("Not enough bones", 1, 0, 0, 1);
  std::vector<engine::GameObject*> toasts = Toasts();
  ASSERT_EQ(toasts.size(), 2u);
  auto* first = toasts[0]->GetComponent<engine::ui::Label>();
  auto* second = toasts[1]->GetComponent<engine::ui::Label>();
  EXPECT_EQ(first->Text(), "Gold +100");
  EXPECT_EQ(first->depth, before + 2);
  EXPECT_EQ(second->depth, before + 4);
  EXPECT_EQ((first->color), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(toasts[1]->GetTransform()->Find("Sprite")->GetGameObject()->GetComponent<engine::ui::Sprite>()->depth,
            before + 3);
  EXPECT_TRUE(toasts[0]->ActiveSelf());
  // The handle reads empty once the toast is destroyed, so it can be tested after the object has
  // gone. The runs add up to 2.0, 3.9 and 4.1 seconds, on both sides of the four-second life.
  engine::Ref<engine::GameObject> kept = toasts[0];
  bed.run(2.0f);
  EXPECT_GT(kept->GetTransform()->LocalPosition().y, 100.0f);  // rising
  bed.run(1.9f);
  EXPECT_TRUE(kept);
  bed.run(0.2f);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(Toasts().empty());
  PopWordUI::Instance().Pop("plain");
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0]->GetComponent<engine::ui::Label>()->color, (engine::Color{1, 1, 1, 1}));
}

// The toast that finds no layer is not queued: it makes the layer open, but its own text never
// appears, not even once the layer is there.
TEST_F(DialogsTest, AToastBeforeTheToastLayerExistsIsDroppedAndOpensTheLayer) {
  panels().CloseTipPanel("PopWordUI");
  bed.step();
  ASSERT_EQ(ToastLayer(), nullptr);
  EXPECT_FALSE(PopWordUI::Instance().itemObj);  // a weak handle: reads empty, touches nothing
  EXPECT_FALSE(PopWordUI::Instance().IsBuilt());
  EXPECT_EQ(Refs("PopWordUI_uipkg"), 0);
  PopWordUI::Instance().Pop("lost");
  EXPECT_TRUE(Toasts().empty());
  bed.step(2);
  ASSERT_NE(ToastLayer(), nullptr);
  EXPECT_TRUE(Toasts().empty());
  PopWordUI::Instance().Pop("shown");
  EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(DialogsTest, TheDayFadeCoversInFourTenthsFadesItsPictureAtTheEndAndRemovesItself) {
  ChangeDayEffectUI::Instance().Open(1.1f);
  bed.step();
  engine::GameObject* fade = Tip("ChangeDayEffectUI");
  ASSERT_NE(fade, nullptr);
  auto* cover = fade->GetComponent<engine::ui::TweenAlpha>();
  auto* picture = fade->GetTransform()->Find("Sprite")->GetGameObject()->GetComponent<engine::ui::TweenAlpha>();
  EXPECT_FLOAT_EQ(cover->from, 0.0f);
  EXPECT_FLOAT_EQ(cover->to, 1.0f);
  EXPECT_FLOAT_EQ(cover->duration, 0.4f);
  EXPECT_FLOAT_EQ(picture->from, 1.0f);
  EXPECT_FLOAT_EQ(picture->to, 0.0f);
  // The picture starts to fade 0.4 s before the end: 1.1 - 0.4 = 0.7. The float subtraction is not
  // exact, hence the tolerance.
  EXPECT_NEAR(picture->delay, 0.7f, 1e-5);
  engine::Ref<engine::GameObject> kept = fade;
  bed.run(0.5f);
  // At about half a second the cover's 0.4 s are over, while the picture is still inside its 0.7 s
  // delay and fully visible.
  EXPECT_FLOAT_EQ(cover->Value(), 1.0f);
  EXPECT_FLOAT_EQ(picture->Value(), 1.0f);
  bed.run(0.45f);  // 0.97 s: fading out
  EXPECT_LT(picture->Value(), 1.0f);
  EXPECT_TRUE(kept);
  // Passes the 1.1 s mark, after which the fade has removed itself and released its package.
  bed.run(0.2f);
  EXPECT_FALSE(kept);
  EXPECT_EQ(Refs("ChangeDayEffectUI_uipkg"), 0);
}

// The second Open stores 3.0 but does not touch the running fade, which still ends on its first
// length: it is gone after about 1.2 s.
TEST_F(DialogsTest, AFadeOpenedDuringAFadeOnlyChangesTheNextLength) {
  ChangeDayEffectUI::Instance().Open(1.1f);
  bed.step();
  engine::Ref<engine::GameObject> kept = Tip("ChangeDayEffectUI");
  ChangeDayEffectUI::Instance().Open(3.0f);
  EXPECT_FLOAT_EQ(ChangeDayEffectUI::Instance().showTime, 3.0f);
  bed.run(1.2f);
  EXPECT_FALSE(kept);
}

// Nothing is opened here; the test looks at the state the fixture leaves behind.
TEST_F(DialogsTest, TheLoadingScreenWasClosedAndItsLogicReadsAsNotBuilt) {
  EXPECT_FALSE(LoadingUI::Instance().IsBuilt());  // its Destroy skips the base: weak handles
  EXPECT_FALSE(LoadingUI::Instance().progressbar);
  EXPECT_EQ(Refs("LoadingUI_uipkg"), 0);
  GameEventMgr::Instance().ExecuteEvent(GlobalVariable::Event_LoadingProgressbar, 0.5f);  // nobody listens
}

TEST_F(DialogsTest, TheLoadingBarFollowsTheProgressEventWhileShown) {
  panels().CreatePanel(EUILogicType::LoadingUI);
  bed.step();
  ASSERT_TRUE(LoadingUI::Instance().progressbar);
  EXPECT_FLOAT_EQ(LoadingUI::Instance().progressbar->Value(), 0.0f);
  GameEventMgr::Instance().ExecuteEvent(GlobalVariable::Event_LoadingProgressbar, 0.25f);
  EXPECT_FLOAT_EQ(LoadingUI::Instance().progressbar->Value(), 0.25f);
  panels().ClosePanel(EUILogicType::LoadingUI);
  bed.step();
  // Sent after the screen has closed, when there is no bar left to move; the event must pass
  // without effect.
  GameEventMgr::Instance().ExecuteEvent(GlobalVariable::Event_LoadingProgressbar, 0.75f);
  EXPECT_EQ(Refs("LoadingUI_uipkg"), 0);
}

TEST_F(DialogsTest, TheMainScreenClosedReadsAsNotBuiltAndItsPauseHookDoesNothing) {
  EXPECT_TRUE(MainUI::Instance().IsBuilt());
  MainUI::Instance().CloseUI();
  bed.step();
  EXPECT_EQ(Screen("MainUI"), nullptr);
  EXPECT_FALSE(MainUI::Instance().IsBuilt());  // its Destroy skips the base: weak handles
  EXPECT_FALSE(MainUI::Instance().uibase);
  // Called directly on the logic object, which is still there without its screen. It has to return
  // without using the empty handles.
  MainUI::Instance().Onpause();
  EXPECT_EQ(Refs("MainUI_uipkg"), 0);
}
