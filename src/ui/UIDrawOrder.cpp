#include "ui/UIDrawOrder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "ui/UILogicManager.h"

namespace {

// Every screen by how its flows open it. A screen missing here is drawn as one opened over
// others (the table test keeps every screen of the registry in it).
constexpr std::array<std::pair<std::string_view, EUIDrawLayer>, 58> kLayers{{
    {"MainUI", EUIDrawLayer::Frame},
    {"LoginUI", EUIDrawLayer::Page},
    {"PlayUI", EUIDrawLayer::Page},
    {"TeamUI", EUIDrawLayer::Page},
    {"BuyUI", EUIDrawLayer::Page},
    {"PackageUI", EUIDrawLayer::Page},
    {"ActivityUI", EUIDrawLayer::Page},
    {"BattleUI", EUIDrawLayer::Full},
    {"GameSetUI", EUIDrawLayer::Over},
    {"LanguageUI", EUIDrawLayer::Over},
    {"LoadGameUI", EUIDrawLayer::Over},
    {"HeroListUI", EUIDrawLayer::Over},
    {"HeroInfoUI", EUIDrawLayer::Over},
    {"HeroUpUI", EUIDrawLayer::Over},
    {"HeroTrainUI", EUIDrawLayer::Over},
    {"HeroTalentUI", EUIDrawLayer::Over},
    {"HeroCardInfoUI", EUIDrawLayer::Over},
    {"CardUI", EUIDrawLayer::Over},
    {"CardInfoUI", EUIDrawLayer::Over},
    {"FenjieUI", EUIDrawLayer::Over},
    {"TujianUI", EUIDrawLayer::Over},
    {"ChengJiuUI", EUIDrawLayer::Over},
    {"ShopUI", EUIDrawLayer::Over},
    {"EmailUI", EUIDrawLayer::Over},
    {"BossListUI", EUIDrawLayer::Over},
    {"ShilaimuListUI", EUIDrawLayer::Over},
    {"ShiLianUI", EUIDrawLayer::Over},
    {"ShiLianHeroInfoUI", EUIDrawLayer::Over},
    {"TeachUI", EUIDrawLayer::Over},  // over the main screen's pages, under what is opened later
    {"SelectHeroUI", EUIDrawLayer::Picker},
    {"SelectCardUI", EUIDrawLayer::Picker},
    {"SelectSkillUI", EUIDrawLayer::Picker},
    {"BattlePauseUI", EUIDrawLayer::Dialog},
    {"BattleResultUI", EUIDrawLayer::Dialog},
    {"FuhuoUI", EUIDrawLayer::Dialog},
    {"BossBoxOpenUI", EUIDrawLayer::Dialog},
    {"OpenBoxUI", EUIDrawLayer::Dialog},
    {"OpenGiftUI", EUIDrawLayer::Dialog},
    {"GetItemPopUI", EUIDrawLayer::Dialog},
    {"BuyKeyUI", EUIDrawLayer::Dialog},
    {"GetAdBuffUI", EUIDrawLayer::Dialog},
    {"HeroTipUI", EUIDrawLayer::Dialog},
    {"MonsterTipUI", EUIDrawLayer::Dialog},
    {"InfoTipUI", EUIDrawLayer::Dialog},
    {"QiyueUI", EUIDrawLayer::Dialog},
    {"ShowCardUI", EUIDrawLayer::Dialog},
    {"CardAttUI", EUIDrawLayer::Dialog},
    {"MessageBoxUI", EUIDrawLayer::MessageBox},
    {"XieyiUI", EUIDrawLayer::MessageBox},  // the start-up agreement: answered before all else
    {"WaitLoadingUI", EUIDrawLayer::Busy},
    {"LoadingUI", EUIDrawLayer::Busy},
    {"ChangeDayEffectUI", EUIDrawLayer::TipCover},
    {"AdVideoUI", EUIDrawLayer::TipCover},  // the simulated video covers all; its toasts show over it
    {"PopWordUI", EUIDrawLayer::Toast},
    {"GMUI", EUIDrawLayer::Debug},
    // Members without a screen of their own: opened over others if ever made.
    {"MapUI", EUIDrawLayer::Over},
    {"HeroBodyRenderUI", EUIDrawLayer::Over},
    {"ChoiceTaskUI", EUIDrawLayer::Over},
}};

bool IsLayerNode(const engine::Transform* node) {
  if (node == nullptr) return false;
  const std::string& name = node->GetGameObject()->Name();
  const engine::Transform* parent = node->Parent();
  return (name == "UIParent" || name == "UITips") && parent != nullptr && parent->GetGameObject()->Name() == "Camera";
}

}  // namespace

EUIDrawLayer UIDrawOrder::LayerOf(std::string_view screen) {
  for (const auto& [name, layer] : kLayers) {
    if (name == screen) return layer;
  }
  return EUIDrawLayer::Over;
}

bool UIDrawOrder::Listed(std::string_view screen) {
  return std::any_of(kLayers.begin(), kLayers.end(), [screen](const auto& row) { return row.first == screen; });
}

EUIDrawLayer UIDrawOrder::LayerOf(EUILogicType type) {
  return LayerOf(UILogicManager::GetUIName(static_cast<int>(type)));
}

int UIDrawOrder::BaseDepth(EUIDrawLayer layer) {
  if (OnTipLayer(layer)) {
    return (static_cast<int>(layer) - static_cast<int>(EUIDrawLayer::TipCover)) * kLayerSpan;
  }
  return static_cast<int>(layer) * kLayerSpan;
}

bool UIDrawOrder::OnTipLayer(EUIDrawLayer layer) { return layer >= EUIDrawLayer::TipCover; }

int UIDrawOrder::DepthFor(EUIDrawLayer layer, int openerDepth) {
  const int base = BaseDepth(layer);
  // The frame is the bottom of its stack whatever opened it; the tips lie above all screens.
  if (layer == EUIDrawLayer::Frame || OnTipLayer(layer) || openerDepth < 0) return base;
  return std::max(base, openerDepth + kScreenStep);
}

engine::GameObject* UIDrawOrder::ScreenOf(const engine::GameObject* inside) {
  if (inside == nullptr) return nullptr;
  for (engine::Transform* node = inside->GetTransform(); node != nullptr; node = node->Parent()) {
    if (IsLayerNode(node->Parent())) return node->GetGameObject();
  }
  return nullptr;
}

int UIDrawOrder::ScreenDepthOf(const engine::GameObject* inside) {
  engine::GameObject* screen = ScreenOf(inside);
  if (screen == nullptr) return 0;
  auto* panel = screen->GetComponent<engine::ui::Panel>();
  return panel != nullptr ? panel->depth : 0;
}

int UIDrawOrder::ModelDepth(const engine::GameObject* inside, int above) {
  return ScreenDepthOf(inside) + kModelAbove + above;
}

void UIDrawOrder::Place(engine::GameObject* screen, int depth, int sortingOrder, bool fromTemplate) {
  if (screen == nullptr) return;
  auto* own = screen->GetComponent<engine::ui::Panel>();
  if (own == nullptr) own = screen->AddComponent<engine::ui::Panel>();
  const int delta = depth - own->depth;
  for (engine::ui::Panel* panel : screen->GetComponentsInChildren<engine::ui::Panel>(true)) {
    if (panel == own) continue;
    // A template's inner panels keep their order but stay inside the screen's own span: one
    // drawn below its screen would be drawn below whatever the screen was opened over.
    panel->depth = fromTemplate ? depth + std::clamp(panel->depth - own->depth, 0, kInnerSpan - 1)
                                : panel->depth + delta;
    panel->sortingOrder = sortingOrder;
  }
  own->depth = depth;
  own->sortingOrder = sortingOrder;
}
