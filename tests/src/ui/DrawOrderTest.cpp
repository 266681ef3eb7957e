#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Panel.h"
#include "ui/MessageBoxUI.h"
#include "ui/ScreenTable.h"
#include "ui/UIDrawOrder.h"

namespace {

// A screen whose inner panel stands below its own in the template, with a model holder.
constexpr const char* kNestedScreen = R"({"name": "X", "layer": "UI", "components": [{"type": "Panel", "depth": 18}],
  "children": [{"name": "list", "components": [{"type": "Panel", "depth": 3}],
                "children": [{"name": "model"}]},
               {"name": "top", "components": [{"type": "Panel", "depth": 19}]}]})";

class DrawOrderTest : public UiFixture {
 public:
  void SetUp() override {
    WriteScreen("HeroListUI", kNestedScreen);
    UiFixture::SetUp();
  }
  int Depth(const std::string& screen) {
    engine::GameObject* object = Screen(screen);
    auto* panel = object != nullptr ? object->GetComponent<engine::ui::Panel>() : nullptr;
    return panel != nullptr ? panel->depth : -1;
  }
  // The highest depth of the other shown screens (the busy ones aside).
  int HighestOther(const std::string& except) {
    int highest = -1;
    for (auto& child : bed.find("/UIRoot_uipkg/Camera/UIParent")->GetTransform()->Children()) {
      if (child->Name() == except || !child->ActiveSelf() || child->IsDestroyed()) continue;
      if (UIDrawOrder::LayerOf(child->Name()) == EUIDrawLayer::Busy) continue;
      highest = std::max(highest, child->GetComponent<engine::ui::Panel>()->depth);
    }
    return highest;
  }
};

}  // namespace

TEST(DrawOrderTable, EveryScreenHasItsLayerAndTheTipScreensAreDrawnOverAllOthers) {
  for (const ScreenRow& row : ScreenTable::Rows()) {
    if (row.layer == ScreenLayer::None) continue;
    SCOPED_TRACE(std::string(row.name));
    EXPECT_TRUE(UIDrawOrder::Listed(row.name));
    EXPECT_EQ(UIDrawOrder::OnTipLayer(UIDrawOrder::LayerOf(row.name)), row.layer == ScreenLayer::Tip);
  }
  struct Case {
    const char* below;
    const char* above;
  };
  // How the flows open them: each pair is drawn in this order whatever was opened first.
  const std::vector<Case> cases = {
      {"MainUI", "PlayUI"},          {"PlayUI", "BattleUI"},        {"BattleUI", "BattleResultUI"},
      {"LoginUI", "LoadGameUI"},     {"HeroInfoUI", "SelectCardUI"}, {"ShopUI", "MessageBoxUI"},
      {"BattleResultUI", "MessageBoxUI"}, {"MessageBoxUI", "WaitLoadingUI"}, {"TeamUI", "SelectHeroUI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.below) + " below " + c.above);
    EXPECT_LT(UIDrawOrder::BaseDepth(UIDrawOrder::LayerOf(c.below)) + UIDrawOrder::kLayerSpan,
              UIDrawOrder::BaseDepth(UIDrawOrder::LayerOf(c.above)) + 1);
  }
  // A screen opened from one drawn higher comes up one step above it, its models between.
  const int opener = UIDrawOrder::BaseDepth(EUIDrawLayer::Dialog) + 40;
  const int page = UIDrawOrder::DepthFor(EUIDrawLayer::Page, opener);
  EXPECT_EQ(page, opener + UIDrawOrder::kScreenStep);
  EXPECT_GT(page, opener + UIDrawOrder::kModelAbove + UIDrawOrder::kInnerSpan - 1);
  EXPECT_EQ(UIDrawOrder::DepthFor(EUIDrawLayer::MessageBox, -1), UIDrawOrder::BaseDepth(EUIDrawLayer::MessageBox));
  EXPECT_EQ(UIDrawOrder::DepthFor(EUIDrawLayer::Toast, opener), UIDrawOrder::BaseDepth(EUIDrawLayer::Toast));
}

TEST_F(DrawOrderTest, AScreenOpenedFromAnotherIsDrawnAboveItWithItsInnerPanelsAndModelsInItsStep) {
  panels().CreatePanel(EUILogicType::GameSetUI);
  ASSERT_NE(BuiltScreen("GameSetUI"), nullptr);
  EXPECT_GT(Depth("GameSetUI"), HighestOther("GameSetUI"));
  // The message box over a screen drawn higher than its own layer's base.
  UIDrawOrder::Place(Screen("GameSetUI"), UIDrawOrder::BaseDepth(EUIDrawLayer::MessageBox) + 200);
  MessageBoxUI::Instance().OpenMassageTip("over the settings", {});
  ASSERT_NE(BuiltScreen("MessageBoxUI"), nullptr);
  EXPECT_EQ(Depth("MessageBoxUI"), Depth("GameSetUI") + UIDrawOrder::kScreenStep);
  ASSERT_TRUE(bed.tap("/UIRoot_uipkg/Camera/UIParent/MessageBoxUI/ButtonOK/Button")) << "its button is reached";
  bed.step(2);

  // A list opened from the settings: above them, its inner panels inside its own step, in order.
  panels().CreatePanel(EUILogicType::HeroListUI);
  engine::GameObject* list = BuiltScreen("HeroListUI");
  ASSERT_NE(list, nullptr);
  const int depth = Depth("HeroListUI");
  EXPECT_EQ(depth, Depth("GameSetUI") + UIDrawOrder::kScreenStep);
  const int inner = ScreenAt("HeroListUI/list")->GetComponent<engine::ui::Panel>()->depth;
  const int top = ScreenAt("HeroListUI/top")->GetComponent<engine::ui::Panel>()->depth;
  EXPECT_EQ(inner, depth) << "an inner panel is never drawn below its screen";
  EXPECT_EQ(top, depth + 1);
  EXPECT_EQ(UIDrawOrder::ModelDepth(ScreenAt("HeroListUI/list/model")), depth + UIDrawOrder::kModelAbove);
  EXPECT_EQ(UIDrawOrder::ScreenOf(ScreenAt("HeroListUI/list/model")), list);

  // Opened again from a screen drawn above it, a shown screen comes up over that one, whole.
  UIDrawOrder::Place(Screen("GameSetUI"), depth + 100);
  panels().CreatePanel(EUILogicType::HeroListUI);
  EXPECT_EQ(Depth("HeroListUI"), depth + 100 + UIDrawOrder::kScreenStep);
  EXPECT_EQ(ScreenAt("HeroListUI/top")->GetComponent<engine::ui::Panel>()->depth, Depth("HeroListUI") + 1);
}

TEST_F(DrawOrderTest, TipScreensSortAboveEveryScreen) {
  engine::GameObject* toasts = Tip("PopWordUI");
  ASSERT_NE(toasts, nullptr);
  EXPECT_EQ(toasts->GetComponent<engine::ui::Panel>()->sortingOrder, UIDrawOrder::kTipSortingOrder);
  EXPECT_EQ(Screen("MainUI")->GetComponent<engine::ui::Panel>()->sortingOrder, 0);
}
