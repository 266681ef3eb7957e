/*
 * Builds the hunt list once in Awake and launches the level whose button is tapped. Each row is
 * named by its level index, and that name is the only link back from a button to its level:
 * LevelOf reads it in battle. Records, the open index and the attempts come from GameData, while
 * the mids array gives each level its monster. The attempts display is refreshed apart from the
 * rows through updateTimes.
 */
#include "screens/heroes/ShilaimuListUI.h"

#include <memory>

#include "battle/Battlelogic.h"
#include "battle/BattleLaunch.h"
#include "data/config/DataManager.h"
#include "data/save/BossData.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "screens/heroes/HeroItemViews.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/PopWordUI.h"
#include "ui/AttemptsView.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"
#include "ui/UIDrawOrder.h"

using namespace SlimeHuntRules;

QUESSEL_SCREEN(ShilaimuListUI);

using HeroScreenWidgets::Child;
using HeroScreenWidgets::RankNumeral;
using HeroScreenWidgets::SetActive;
using HeroScreenWidgets::SetText;

void ShilaimuListUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  if (ui == nullptr) return;
  ui->AddClick(FindChild(kClose), [this](engine::GameObject* go) { Close(go); });
  // The template is this screen's own: another screen's "info/item" is never taken for it.
  engine::GameObject* rowTemplate = FindChild(kRowTemplate);
  engine::GameObject* gridObject = FindChild(kGrid);
  if (rowTemplate != nullptr && gridObject != nullptr) {
    // The template is visible only while the rows are copied from it.
    rowTemplate->SetActive(true);
    for (int index = 0; index < kLevels; ++index) {
      // The row's name is its index, "0" to "4". LevelOf parses it when the start button is
      // tapped, so renaming rows breaks the launch.
      engine::GameObject* row = HeroItemViews::Clone(*rowTemplate, gridObject, std::to_string(index));
      if (row != nullptr) BuildRow(*row, index, *ui);
    }
    rowTemplate->SetActive(false);
    // The layout runs last, once the rows are in the grid and the template is hidden.
    if (auto* grid = gridObject->GetComponent<engine::ui::Grid>()) grid->Reposition();
  }
  updateTimes();
}

void ShilaimuListUI::BuildRow(engine::GameObject& row, int index, UIBehaviourBase& ui) {
  const GameData& data = GameData::Instance();
  std::shared_ptr<BossData> record = data.GetShilaimuData(index);
  ui.AddClick(Child(&row, std::string(kRowStartButton)), [this](engine::GameObject* go) { battle(go); });
  if (!record) {
    // A save without this level's record: the row shows locked rather than starting a hunt of
    // nothing.
    engine::Log::Error("ShilaimuListUI: no slime record for level " + std::to_string(index));
    SetActive(Child(&row, std::string(kRowLock)), true);
    SetActive(Child(&row, std::string(kRowStart)), false);
    return;
  }
  // RowFor decides the texts and the lock; this method only copies them into widgets.
  const Row look = RowFor(*record, index, data.ShilaimuOpenIndex);
  SetText(Child(&row, std::string(kRowName)), look.name);
  SetText(Child(&row, std::string(kRowLevel)), look.levelText);
  SetText(Child(&row, std::string(kRowReward)), look.reward);
  SetActive(Child(&row, std::string(kRowLock)), look.locked);
  // The start part is only ever hidden here, so an open row relies on the template having it
  // shown.
  if (look.locked) SetActive(Child(&row, std::string(kRowStart)), false);

  const int monster = mids[static_cast<size_t>(index)];
  const auto config = DataManager::Instance().GetMonsterConfig(monster);
  // The texts and lock are set by now, so a missing model costs the row nothing but its figure.
  if (!config || config->Model.empty()) {
    engine::Log::Error("ShilaimuListUI: no model for monster " + std::to_string(monster));
    return;
  }
  // The row may be destroyed before the load ends; the Ref then gives null and the callback does
  // nothing.
  engine::Ref<engine::GameObject> target = &row;
  ui.LoadAsset(config->Model, [target](const std::string& asset) {
    if (engine::GameObject* at = target.Get()) HeroItemViews::PlaceModel(at, asset, true, UIDrawOrder::ModelDepth(at), true);
  });
}

void ShilaimuListUI::updateTimes() {
  // This method is also handed out as a callback below, so it can be called when the widgets are
  // not built.
  if (!IsBuilt()) return;
  GameData& data = GameData::Instance();
  // The callback is this same method, so a later call reads the stock and its stamp from GameData
  // afresh.
  AttemptsView::Show(*this, kAttempts, kRefillClock, kRefillCaption, data.ShilaimuTimes, data.ShilaimuTimesAddTime,
                     WhileOpen([this] { updateTimes(); }));
}

void ShilaimuListUI::battle(engine::GameObject* button) {
  const int level = LevelOf(button);
  // A negative level must stop here, since level indexes the mids array further down.
  if (level < 0) {
    engine::Log::Error("ShilaimuListUI: the tapped button names no hunt level");
    return;
  }
  GameData& data = GameData::Instance();
  // The stock is tested before the record, so with no attempts left the player gets the toast and
  // nothing is launched.
  if (data.ShilaimuTimes <= 0) {
    PopWordUI::Instance().Pop(Language::GetLanguage(Language::cishubuzu), 1, 0, 0, 1);
    return;
  }
  std::shared_ptr<BossData> record = data.GetShilaimuData(level);
  if (!record) {
    engine::Log::Error("ShilaimuListUI: no slime record for level " + std::to_string(level));
    return;
  }
  // The save comes first, then the hunted level goes to the battle.
  const int monster = mids[static_cast<size_t>(level)];
  // The record and monster are captured by value because they are locals of this method. For level
  // 3 the battle receives that level's record and monster 604.
  BattleLaunch::Start(*this, kHuntMap, {this, UILogicManager::GetUILogic(EUILogicType::ActivityUI)}, [record, monster] {
    Battlelogic& battle = Battlelogic::Instance();
    battle.ShilaimuData = record;
    battle.ShilaimuMonsterID = monster;
  });
}

void ShilaimuListUI::Close(engine::GameObject*) { CloseUI(); }
