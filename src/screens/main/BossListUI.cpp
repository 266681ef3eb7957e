/*
 * Builds the boss rows once at set-up and starts a boss battle from the row that was tapped.
 * BossListRules works out what a row shows, and BuildRow puts it into a copy of the template. The
 * link between the two halves is the row's object name: Awake writes the boss id there, and battle
 * reads it back to find the record. The attempts display is refreshed apart from the rows, through
 * updateTimes.
 */
#include "screens/main/BossListUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/BattleLaunch.h"
#include "battle/Battlelogic.h"
#include "data/config/DataManager.h"
#include "data/save/BossData.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILabelTimeUpDownCount.h"
#include "ui/UILogicManager.h"
#include "ui/WidgetSteps.h"

using namespace BossListRules;

using WidgetSteps::SetText;
using WidgetSteps::SetActive;
using WidgetSteps::Child;

QUESSEL_SCREEN(BossListUI);

namespace {


}  // namespace

void BossListUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kClose), [this](engine::GameObject* go) { Close(go); });
  // The template is this screen's own: another screen's "info/item" is never taken for it.
  engine::GameObject* rowTemplate = FindChild(kRowTemplate);
  engine::GameObject* gridObject = FindChild(kGrid);
  if (rowTemplate != nullptr && gridObject != nullptr) {
    // The template is switched on while it is copied, so that the copies start out active, and
    // hidden again after the loop.
    rowTemplate->SetActive(true);
    const GameData& data = GameData::Instance();
    for (const std::shared_ptr<BossData>& boss : data.BossList) {
      if (!boss) continue;
      engine::GameObject* row = engine::GameObject::Instantiate(*rowTemplate, gridObject->GetTransform());
      if (row == nullptr) continue;
      row->GetTransform()->SetLocalScale({1, 1, 1});
      // battle parses this name back into the boss id, so it must stay the bare decimal number.
      row->SetName(std::to_string(boss->ID));
      BuildRow(*row, *boss, *ui);
    }
    rowTemplate->SetActive(false);
    // Laid out last, once the rows are in the grid and the template is hidden.
    if (auto* grid = gridObject->GetComponent<engine::ui::Grid>()) grid->Reposition();
  }
  updateTimes();
}

// Fills one copied row. Missing child widgets are tolerated, and a boss without a monster record
// keeps the template's name text and logs an error, while the rest of the row is still filled.
void BossListUI::BuildRow(engine::GameObject& row, const BossData& boss, UIBehaviourBase& ui) {
  const GameData& data = GameData::Instance();
  // Unlocked means that the boss's ID, not its Index, is in the player's open list.
  const bool unlocked =
      std::find(data.OpenBossIDList.begin(), data.OpenBossIDList.end(), boss.ID) != data.OpenBossIDList.end();
  const Row look = RowFor(boss, unlocked, data.BossDiamond, data.BossCard);

  ui.AddClick(Child(&row, kRowFightButton), [this](engine::GameObject* go) { battle(go); });
  if (const auto monster = DataManager::Instance().GetMonsterConfig(boss.ID)) {
    SetText(Child(&row, kRowName), monster->Name);
  } else {
    engine::Log::Error("BossListUI: no monster record for boss " + std::to_string(boss.ID));
  }
  if (engine::GameObject* picture = Child(&row, kRowPicture)) {
    if (auto* sprite = picture->GetComponent<engine::ui::Sprite>()) sprite->spriteName = look.picture;
  }
  SetText(Child(&row, kRowLevel), look.levelText);
  SetText(Child(&row, kRowDiamonds), look.diamonds);
  SetText(Child(&row, kRowCards), look.cards);

  engine::GameObject* bar = Child(&row, kRowBar);
  engine::GameObject* fight = Child(&row, kRowFight);
  engine::GameObject* coolDown = Child(&row, kRowCoolDown);
  // The countdown takes the place of both the bar and the fight button. Both branches set all
  // three widgets, so the row does not depend on how the template was left.
  if (look.coolingDown) {
    SetActive(bar, false);
    SetActive(fight, false);
    SetActive(coolDown, true);
    if (coolDown != nullptr) {
      if (auto* clock = coolDown->GetComponent<UILabelTimeUpDownCount>()) clock->SetTimeDown(look.coolDown);
    }
  } else {
    if (bar != nullptr) {
      if (auto* slider = bar->GetComponent<engine::ui::Slider>()) slider->SetValue(look.bar);
    }
    SetActive(bar, true);
    SetActive(fight, true);
    SetActive(coolDown, false);
  }
  SetActive(Child(&row, kRowLock), look.locked);
  // Comes after the cool-down branches because the lock overrides them: a locked boss takes the
  // else branch, which has just switched its bar and fight button on.
  if (look.locked) {
    SetActive(bar, false);
    SetActive(fight, false);
    SetActive(coolDown, false);
  }
}

void BossListUI::updateTimes() {
  // Without built widgets there is nothing to refresh, and the refill is not applied here either.
  if (!IsBuilt()) return;
  GameData& data = GameData::Instance();
  // The stock and its stamp are the player's own fields, so a refill changes the saved state's
  // values and not just the display. The callback leads back into this method, wrapped in
  // WhileOpen to tie it to the open screen.
  AttemptsView::Show(*this, kAttempts, kRefillClock, kRefillCaption, data.BossTimes, data.BossTimesAddTime,
                     WhileOpen([this] { updateTimes(); }));
}

// Finds the boss from the button's place in the row. Each check returns before the launch, so a
// bad row, an empty stock or an unknown boss starts no battle.
void BossListUI::battle(engine::GameObject* button) {
  if (button == nullptr) return;
  // The button sits at "Sprite1/Button" below the row, so the row is two parents up. Moving the
  // button in the layout would break this climb.
  engine::Transform* holder = button->GetTransform()->Parent();
  engine::Transform* row = holder != nullptr ? holder->Parent() : nullptr;
  if (row == nullptr) return;
  const std::string& name = row->GetGameObject()->Name();
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name has to be a number: "12" gives 12, while "12a" parses as 12 but stops early and
  // is refused, as is an empty name.
  if (error != std::errc() || end != name.data() + name.size()) {
    engine::Log::Error("BossListUI: the row " + name + " names no boss");
    return;
  }
  GameData& data = GameData::Instance();
  // Checked before the record is looked up; the stock is only read here, not reduced.
  if (data.BossTimes < 1) {
    PopWordUI::Instance().Pop(Language::GetLanguage(Language::cishubuzu), 1, 0, 0, 1);
    return;
  }
  std::shared_ptr<BossData> boss = data.GetBossData(id);
  if (!boss) {
    engine::Log::Error("BossListUI: no boss " + name + " in the player's list");
    return;
  }
  // The launch of every mode: a second tap while it is under way is refused; the boss is handed
  // over when the battle takes the map.
  Battlelogic::Instance().KongjianBossData = boss;
  BattleLaunch::Start(*this, kBossMap, {this, UILogicManager::GetUILogic(EUILogicType::ActivityUI)},
                      [boss] { Battlelogic::Instance().KongjianBossData = boss; });
}

void BossListUI::Close(engine::GameObject*) { CloseUI(); }
