/*
 * Draws the trial party from the ShiLianData singleton and turns taps on it into actions. Awake
 * wires the buttons and runs InitTeamHeroItem, which puts one item under each filled position. A
 * re-roll changes the data first and then runs the same builder, so both paths show the stored
 * party. A tap goes the other way: the item gives a position, and the position picks the hero to
 * open.
 */
#include "screens/heroes/ShiLianUI.h"

#include "battle/BattleLaunch.h"
#include "data/config/DataManager.h"
#include "data/save/HeroData.h"
#include "data/save/ShiLianData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "screens/heroes/HeroItemViews.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "screens/heroes/ShiLianHeroInfoUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"
#include "ui/UIDrawOrder.h"

using namespace TrialRules;

QUESSEL_SCREEN(ShiLianUI);

using HeroScreenWidgets::Child;
using HeroScreenWidgets::SetActive;
using HeroScreenWidgets::SetText;

void ShiLianUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  if (ui == nullptr) return;
  ui->AddClick(FindChild(kClose), [this](engine::GameObject* go) { Close(go); });
  InitTeamHeroItem();
  ui->AddClick(FindChild(kReroll), [this](engine::GameObject*) { Reroll(); });
  ui->AddClick(FindChild(kBattle), [this](engine::GameObject* go) { battle(go); });
  SetText(FindChild(kLayer), LayerText(ShiLianData::Instance().Layer));
}

void ShiLianUI::InitTeamHeroItem() {
  UIBehaviourBase* ui = uibase.Get();
  engine::GameObject* itemTemplate = FindChild(kItem);
  // Without the template nothing is touched, so the positions keep what they showed.
  if (ui == nullptr || itemTemplate == nullptr) return;
  // The template is shown only while the copies are made; it is hidden again after the loop, so it
  // does not stand on the screen as an extra item.
  itemTemplate->SetActive(true);
  const ShiLianData& trial = ShiLianData::Instance();
  for (int position = 0; position < ShiLianData::kHeroCount; ++position) {
    engine::GameObject* slot = FindChild(std::string(kTeamGrid) + "/" + std::to_string(position));
    if (slot == nullptr) continue;
    // Whatever the position showed goes: after a re-roll the item and its model are the new
    // opponent's, so a tap and the battle agree with the screen.
    if (engine::GameObject* old = HeroItemViews::LiveChild(slot, "hero")) {
      // The new name matters to a model load still under way for this item: its callback accepts
      // only an item named "hero", so it gives up instead of dressing the old one.
      old->SetName("hero (replaced)");
      old->SetActive(false);
      engine::Destroy(old);
    }
    const std::shared_ptr<HeroData> hero = trial.Herodatas[static_cast<size_t>(position)];
    // The old item is already gone here, so a position without a hero ends up empty.
    if (!hero || hero->ID <= 0) continue;
    engine::GameObject* item = HeroItemViews::Clone(*itemTemplate, slot, "hero");
    if (item == nullptr) continue;
    ui->AddClick(item, [this](engine::GameObject* go) { teamHeroClick(go); });
    SetText(Child(item, std::string(kItemName)), HeroLine(*hero));
    SetActive(Child(item, std::string(kItemLeader)), hero->ID == trial.TeamLaderId);
    // A hero without a model keeps its item, name, leader mark and tap; only the figure is
    // missing.
    if (!hero->heroConfig || hero->heroConfig->Model.empty()) {
      engine::Log::Error("ShiLianUI: no model for hero " + std::to_string(hero->ID));
      continue;
    }
    // The load may finish after the item is gone, so the callback holds a Ref and checks it. The
    // hero is held by shared pointer and stays alive even if a re-roll has replaced it in the
    // trial state.
    engine::Ref<engine::GameObject> target = item;
    ui->LoadAsset(hero->heroConfig->Model, [target, hero](const std::string& asset) {
      engine::GameObject* at = target.Get();
      if (at == nullptr || at->Name() != "hero") return;  // replaced meanwhile
      if (engine::GameObject* model = HeroItemViews::PlaceModel(at, asset, true, UIDrawOrder::ModelDepth(at), true)) {
        hero->InitHeroShow(model);  // weapons from the trial cards
      }
    });
  }
  itemTemplate->SetActive(false);
  updateTeamskill();
}

void ShiLianUI::updateTeamskill() { SetText(FindChild(kTeamSkill), TeamSkillText(ShiLianData::Instance().TeamLaderId)); }

void ShiLianUI::Reroll() {
  // Init must run first: InitTeamHeroItem reads the party from the trial state and would otherwise
  // draw the old one again.
  ShiLianData::Instance().Init();
  InitTeamHeroItem();
}

void ShiLianUI::teamHeroClick(engine::GameObject* item) {
  const int position = PositionOf(item);
  // This test has to precede the cast below, where -1 would become a huge array index.
  if (position < 0) return;
  std::shared_ptr<HeroData> hero = ShiLianData::Instance().Herodatas[static_cast<size_t>(position)];
  if (!hero) return;
  ShiLianHeroInfoUI::Instance().Open(hero);
}

void ShiLianUI::battle(engine::GameObject*) {
  BattleLaunch::Start(*this, kTrialMap, {this, UILogicManager::GetUILogic(EUILogicType::ActivityUI)});
}

void ShiLianUI::Close(engine::GameObject*) { CloseUI(); }
