/*
 * Turns the battle's display calls into changes on screen widgets, which are looked up by path at
 * each call and not cached. AddPanel has to run for a party slot before ShowBars, ShowAttack or
 * ShowFallen can reach it, because it names the copied panel by the slot number and Panel finds it
 * by that name. The same name leads back from a tapped button to its slot in PanelSlotOf. The view
 * keeps no battle state, only the weak reference to the root.
 */
#include "battle/screens/SceneBattleHudView.h"

#include <array>

#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "battle/screens/BattleUI.h"
#include "engine/assets/AssetRequirements.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UIShakeBehaviour.h"
#include "ui/WidgetSteps.h"

namespace {

const std::string kOtherFieldBackground = "map3_iconpkg";
// The comma expression runs the declaration during static initialization and leaves true as the
// value. It reads kOtherFieldBackground, so it must stay below that constant: within one source
// file such variables are initialized in order of definition.
const bool kDeclared = (engine::AssetRequirements::RequireAsset("ResIcon/" + kOtherFieldBackground, "the battle field of the maps from 100 on"), true);

// A part of a party panel: the template's path less the template's own ("info2/heroitem/bar" is
// "bar" of every panel).
std::string_view PanelPart(std::string_view templatePath) { return templatePath.substr(BattleUI::kPanelTemplate.size() + 1); }

using WidgetSteps::Child;

// The value goes to the slider unchanged; a missing object or a missing slider is skipped.
void Fill(engine::GameObject* go, float value) {
  if (go == nullptr) return;
  if (auto* slider = go->GetComponent<engine::ui::Slider>()) slider->SetValue(value);
}

void Place(engine::GameObject* go, engine::Vector3 at) {
  if (go != nullptr) go->GetTransform()->SetLocalPosition(at);
}

// The order is the meaning of ShowItemCount's index: 0 is the HP potions, 1 the MP potions, 2 the
// revive stones. Reordering it would put counts under the wrong item.
constexpr std::array<std::string_view, 3> kItemLabels = {BattleUI::kHpPotions, BattleUI::kMpPotions, BattleUI::kReviveStones};

}  // namespace

SceneBattleHudView::SceneBattleHudView(engine::Transform* root) : root_(root) {}

engine::GameObject* SceneBattleHudView::At(std::string_view path) const {
  // The weak reference is resolved on each call, so a root destroyed between two calls gives null
  // here instead of a dangling pointer.
  engine::Transform* root = root_.Get();
  engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
  return t != nullptr ? t->GetGameObject() : nullptr;
}

// Finds nothing until AddPanel has made the slot's panel, since the grid's children get their slot
// names there.
engine::GameObject* SceneBattleHudView::Panel(int slot) const {
  return Child(At(BattleUI::kPanelGrid), std::to_string(slot));
}

UIBehaviourBase* SceneBattleHudView::Ui() const {
  engine::Transform* root = root_.Get();
  return root != nullptr ? root->GetGameObject()->GetComponent<UIBehaviourBase>() : nullptr;
}

// The counters and items flags only ever hide: false switches the widgets off, true leaves them as
// the screen has them. Calling this again with true therefore does not bring back what an earlier
// call hid.
void SceneBattleHudView::ShowLaunch(bool otherField, bool counters, bool items) {
  Place(At(BattleUI::kTip), {-2170, 515, 0});
  // Stays hidden until ShowRage has a first text for it.
  WidgetSteps::SetActive(At(BattleUI::kRageLabel), false);
  if (otherField) {
    // The maps from 100 on (arena, boss challenge, slime hunt, trial) share one field picture; the
    // adventure maps keep the screen's.
    engine::GameObject* field = At(BattleUI::kBackground);
    auto* texture = field != nullptr ? field->GetComponent<engine::ui::Texture>() : nullptr;
    // Both the texture component and the root's behaviour are needed; without either the screen
    // keeps its own background.
    if (UIBehaviourBase* ui = Ui(); texture != nullptr && ui != nullptr) ui->SetUITexture(texture, kOtherFieldBackground);
  }
  if (!counters) {
    WidgetSteps::SetActive(At(BattleUI::kGold), false);
    WidgetSteps::SetActive(At(BattleUI::kBones), false);
  }
  WidgetSteps::SetActive(At(BattleUI::kHeroPositions), false);
  WidgetSteps::SetActive(At(BattleUI::kEnemyPositions), false);
  WidgetSteps::SetActive(At(BattleUI::kStartEffect), false);
  Place(At(BattleUI::kEnemyRow), {400, 0, 0});
  if (!items) {
    WidgetSteps::SetActive(At(BattleUI::kItemGrid), false);
    WidgetSteps::SetActive(At(BattleUI::kAuto), false);
  }
}

// Copies the template into the grid and prepares the copy: name, click handlers, and the buttons
// that fit a living hero. The handlers capture nothing and reach the controller through its
// singleton, so they do not depend on this view staying alive.
void SceneBattleHudView::AddPanel(int slot, const std::string& name, bool leader, bool potions) {
  engine::GameObject* templ = At(BattleUI::kPanelTemplate);
  engine::GameObject* grid = At(BattleUI::kPanelGrid);
  if (templ == nullptr || grid == nullptr) {
    engine::Log::Error("Battlelogic: the battle screen has no party panel template or grid");
    return;
  }
  // The template is shown while it is copied, so the copy starts shown.
  templ->SetActive(true);
  engine::GameObject* panel = engine::GameObject::Instantiate(*templ, grid->GetTransform());
  templ->SetActive(false);
  // The name is the key that Panel and PanelSlotOf rely on: slot 3 becomes "3". PanelSlotOf
  // accepts only 0 to 5.
  panel->SetName(std::to_string(slot));
  panel->GetTransform()->SetLocalScale({1, 1, 1});
  // An empty name leaves the template's own text in place.
  if (!name.empty()) WidgetSteps::SetText(Child(panel, PanelPart(BattleUI::kPanelName)), name);
  if (UIBehaviourBase* ui = Ui()) {
    // PanelPart cuts the template's path and the slash after it, so it may be given only paths
    // that begin with kPanelTemplate; a shorter path would make substr throw.
    ui->AddClick(Child(panel, PanelPart(BattleUI::kPanelHpPotion)),
                 [](engine::GameObject* go) { Battlelogic::Instance().HPItemClick(go); });
    ui->AddClick(Child(panel, PanelPart(BattleUI::kPanelMpPotion)),
                 [](engine::GameObject* go) { Battlelogic::Instance().MPItemClick(go); });
    ui->AddClick(Child(panel, PanelPart(BattleUI::kPanelReviveStone)),
                 [](engine::GameObject* go) { Battlelogic::Instance().FuhuoItemClick(go); });
  }
  WidgetSteps::SetActive(Child(panel, PanelPart(BattleUI::kPanelHpPotion)), potions);
  WidgetSteps::SetActive(Child(panel, PanelPart(BattleUI::kPanelMpPotion)), potions);
  // The revive stone takes the potions' place only once ShowFallen reports the hero as fallen.
  WidgetSteps::SetActive(Child(panel, PanelPart(BattleUI::kPanelReviveStone)), false);
  WidgetSteps::SetActive(Child(panel, PanelPart(BattleUI::kPanelLeader)), leader);
}

// The bars take numbers and the labels take ready text, so the caller formats the text and keeps
// the two in step.
void SceneBattleHudView::ShowBars(int slot, float hp, const std::string& hpText, float mp, const std::string& mpText) {
  engine::GameObject* panel = Panel(slot);
  if (panel == nullptr) return;
  Fill(Child(panel, PanelPart(BattleUI::kPanelHp)), hp);
  WidgetSteps::SetText(Child(panel, PanelPart(BattleUI::kPanelHpLabel)), hpText);
  Fill(Child(panel, PanelPart(BattleUI::kPanelMp)), mp);
  WidgetSteps::SetText(Child(panel, PanelPart(BattleUI::kPanelMpLabel)), mpText);
}

void SceneBattleHudView::ShowAttack(int slot, const std::string& line) {
  WidgetSteps::SetText(Child(Panel(slot), PanelPart(BattleUI::kPanelAttack)), line);
}

// Potions and revive stone exclude each other: a fallen hero shows only the stone, a living one
// only the potions.
void SceneBattleHudView::ShowFallen(int slot, bool fallen) {
  engine::GameObject* panel = Panel(slot);
  WidgetSteps::SetActive(Child(panel, PanelPart(BattleUI::kPanelHpPotion)), !fallen);
  WidgetSteps::SetActive(Child(panel, PanelPart(BattleUI::kPanelMpPotion)), !fallen);
  WidgetSteps::SetActive(Child(panel, PanelPart(BattleUI::kPanelReviveStone)), fallen);
}

int SceneBattleHudView::PanelSlotOf(const engine::GameObject* button) const {
  // The panel that holds the button is named by its party slot ("<slot>/HP").
  if (button == nullptr) return -1;
  engine::Transform* parent = button->GetTransform()->Parent();
  if (parent == nullptr) return -1;
  const std::string& name = parent->GetGameObject()->Name();
  // Only a single digit from 0 to 5 counts as a slot: "3" gives 3, while "6", "12" and the
  // template's own "heroitem" give -1.
  if (name.size() != 1 || name[0] < '0' || name[0] > '5') return -1;
  return name[0] - '0';
}

void SceneBattleHudView::ShowItemCount(int index, int count) {
  // An index outside the three labels is ignored, which also keeps the cast to size_t below from
  // wrapping a negative number.
  if (index < 0 || index >= static_cast<int>(kItemLabels.size())) return;
  WidgetSteps::SetText(At(kItemLabels[static_cast<size_t>(index)]), std::to_string(count));
}

void SceneBattleHudView::ShowCounters(int gold, int bones) {
  WidgetSteps::SetText(At(BattleUI::kGoldLabel), std::to_string(gold));
  WidgetSteps::SetText(At(BattleUI::kBonesLabel), std::to_string(bones));
}

void SceneBattleHudView::ShowRound(const std::string& text) { WidgetSteps::SetText(At(BattleUI::kRound), text); }
void SceneBattleHudView::ShowAutoSwitch(const std::string& text) { WidgetSteps::SetText(At(BattleUI::kAutoLabel), text); }
void SceneBattleHudView::ShowSpeedSwitch(const std::string& text) { WidgetSteps::SetText(At(BattleUI::kSpeedLabel), text); }

void SceneBattleHudView::ShowRage(const std::string& text) {
  engine::GameObject* label = At(BattleUI::kRageLabel);
  WidgetSteps::SetActive(label, true);
  WidgetSteps::SetText(label, text);
}

// The marker lives under the model of the focused unit. The old one is removed before the new one
// is tried, so if the new unit has no model or the template is missing, no marker is left on the
// former unit.
void SceneBattleHudView::MoveFocusMarker(BUnitbase* unfocused, BUnitbase& focused) {
  if (unfocused != nullptr) {
    if (engine::Transform* container = unfocused->ModelTrans()) {
      if (engine::Transform* marker = container->Find("jihuoeffect")) engine::Destroy(marker->GetGameObject());
    }
  }
  engine::Transform* container = focused.ModelTrans();
  engine::GameObject* templ = At(BattleUI::kFocusMarker);
  if (container == nullptr || templ == nullptr) return;
  engine::GameObject* marker = engine::GameObject::Instantiate(*templ, container);
  // Position and scale are set after the copy has its parent, so they are relative to the unit's
  // model and the marker sits at its origin.
  marker->GetTransform()->SetLocalPosition({0, 0, 0});
  marker->GetTransform()->SetLocalScale({1, 1, 1});
  marker->SetActive(true);
  // The next call finds the marker to remove by this name, so it must match the one searched for
  // above.
  marker->SetName("jihuoeffect");
}

void SceneBattleHudView::Shake(float seconds, int amplitude) {
  engine::GameObject* field = At(BattleUI::kField);
  auto* shake = field != nullptr ? field->GetComponent<UIShakeBehaviour>() : nullptr;
  if (shake == nullptr) return;
  // The strength is set before the shake starts, the same on both axes.
  shake->shakex = amplitude;
  shake->shakey = amplitude;
  shake->Shake(seconds);
}

// The two cases differ only in the four numbers after the text; a refusal uses the same ones as
// the stage map's message for a party that is not ready.
void SceneBattleHudView::Toast(const std::string& text, bool refusal) {
  if (refusal) {
    PopWordUI::Instance().Pop(text, 1, 0, 0, 1);
  } else {
    PopWordUI::Instance().Pop(text, 0, 1, 0, 1);
  }
}
