/*
 * Freezes the battle while the player looks over the run's perks, then lets it go on or ends it.
 * Awake sets the time scale to 0, and both ways out, Close and EndConfirmed, put the time scale
 * back before they close the screen. The rows and skillclick share one key: a row's name is its
 * index in BattleSkillList, so a tap is resolved against the live list.
 */
#include "battle/screens/BattlePauseUI.h"

#include <charconv>
#include <string>

#include "battle/BattleSkillManager.h"
#include "battle/Battlelogic.h"
#include "data/text/Language.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UITools.h"
#include "ui/WidgetSteps.h"

using WidgetSteps::SetText;
using WidgetSteps::Child;

QUESSEL_SCREEN(BattlePauseUI);

void BattlePauseUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kResume), [this](engine::GameObject* go) { Close(go); });
  engine::Time::SetTimeScale(0.0f);
  ui->AddClick(FindChild(kEnd), [this](engine::GameObject* go) { End(go); });
  initSelectSkill();
  SetText(FindChild(kDesc), "");
}

void BattlePauseUI::initSelectSkill() {
  engine::GameObject* templ = FindChild(kRowTemplate);
  engine::GameObject* grid = FindChild(kRows);
  if (templ == nullptr || grid == nullptr) return;
  // Copies are taken while the template is active, so the rows come up visible; it is hidden again
  // after the loop.
  templ->SetActive(true);
  const auto& list = BattleSkillManager::Instance().BattleSkillList;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& item = list[i];
    if (!item) continue;
    engine::GameObject* row = engine::GameObject::Instantiate(*templ, grid->GetTransform());
    row->GetTransform()->SetLocalScale({1, 1, 1});
    // The index counts skipped null entries too: for a list of perk, null, perk the rows are named
    // 0 and 2, which still match the list.
    row->SetName(std::to_string(i));
    SetText(Child(row, "name"), item->battleSkillConfig ? item->battleSkillConfig->Name : std::string());
    SetText(Child(row, "lv"), "Lv " + std::to_string(item->Level));
    uibase->AddClick(row, [this](engine::GameObject* go) { skillclick(go); });
  }
  templ->SetActive(false);
}

void BattlePauseUI::skillclick(engine::GameObject* row) {
  if (row == nullptr) return;
  const std::string& name = row->Name();
  size_t index = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  const auto& list = BattleSkillManager::Instance().BattleSkillList;
  // The whole name has to be a number in range; a name such as 3a stops the parse early and the
  // description stays as it was.
  if (error != std::errc() || end != name.data() + name.size() || index >= list.size() || !list[index]) return;
  SetText(FindChild(kDesc), UITools::GetBattleSkillDesc(list[index]->battleSkillConfig.get(), list[index]->Level));
}

void BattlePauseUI::End(engine::GameObject*) {
  MessageBoxUI::Instance().OpenMassageConfim(Language::GetLanguage(Language::jieshu), WhileOpen([this](bool confirmed) {
                                               if (confirmed) EndConfirmed();
                                             }));
}

void BattlePauseUI::EndConfirmed() {
  engine::Time::SetTimeScale(1.0f);
  Battlelogic& logic = Battlelogic::Instance();
  // The result of the run so far goes to the result screen; then the rounds stop.
  if (!logic.finished) logic.Finish();
  logic.ChangeState(EBattleState_null);
  CloseUI();
}

void BattlePauseUI::Close(engine::GameObject*) {
  Battlelogic::Instance().SetTimeScale();
  CloseUI();
}
