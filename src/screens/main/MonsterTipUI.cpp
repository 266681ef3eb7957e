/*
 * Fills a panel from one enemy at set-up and then follows its hit points each frame. The enemy is
 * held weakly and locked anew in each step, so the panel never keeps it alive and must expect it
 * to be gone. The per-frame action removes itself once the enemy is dead or released.
 */
#include "screens/main/MonsterTipUI.h"

#include "battle/BUnitbase.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillManager.h"
#include "core/Function.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WidgetSteps.h"

using namespace EnemyInfoRules;

using WidgetSteps::SetText;
using WidgetSteps::SetActive;

QUESSEL_SCREEN(MonsterTipUI);

void MonsterTipUI::Open(const std::shared_ptr<BUnitbase>& e) {
  // Stored before the base call, because the set-up reads it.
  enemy = e;
  UILogicBase::Open();
}

void MonsterTipUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kBackdrop), [this](engine::GameObject*) { CloseUI(); });
  const std::shared_ptr<BUnitbase> unit = enemy.lock();
  if (!unit) return;  // the enemy left the battle before the panel was built
  SetText(FindChild(kHitPoints), HitPointText(unit->HP(), unit->MaxHp()));
  SetText(FindChild(kAttack), Function::GetNumShowStr(unit->Attack()));
  // A combatant carries no fixed experience or gold value: its kill rewards are drawn when it dies.
  SetText(FindChild(kExperience), Function::GetNumShowStr(0));
  SetText(FindChild(kGold), Function::GetNumShowStr(0));
  SetActive(FindChild(kBossMark), unit->bBoss);
  SetText(FindChild(kLevel), LevelText(unit->bBoss, unit->Level));
  if (engine::GameObject* name = FindChild(kName)) {
    if (auto* label = name->GetComponent<engine::ui::Label>()) {
      label->color = unit->bBoss ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    }
  }
  engine::GameObject* bar = FindChild(kBar);
  hpbar = bar != nullptr ? bar->GetComponent<engine::ui::Slider>() : nullptr;
  ui->UpdateAction = [this] { Update(); };

  std::vector<int> skills;
  if (unit->skillManager) {
    // An empty skill entry becomes 0 instead of being skipped, so the count and the slot order
    // stay those of SkillList.
    for (const auto& skill : unit->skillManager->SkillList) skills.push_back(skill ? skill->SkillID : 0);
  }
  const SkillGroup group = GroupFor(skills.size());
  SetActive(FindChild(kOneSkill), group == SkillGroup::One);
  SetActive(FindChild(kTwoSkills), group == SkillGroup::Two);
  auto slot = [this](std::string_view path, int skill) {
    if (engine::GameObject* go = FindChild(path)) initSkill(go->GetTransform(), skill);
  };
  // The list is indexed without a check here: GroupFor must give One only for at least one skill
  // and Two only for at least two.
  if (group == SkillGroup::One) slot(kOneSkillSlot, skills[0]);
  if (group == SkillGroup::Two) {
    slot(kTwoSkillsFirst, skills[0]);
    slot(kTwoSkillsSecond, skills[1]);
  }
}

void MonsterTipUI::Update() {
  const std::shared_ptr<BUnitbase> unit = enemy.lock();
  engine::ui::Slider* bar = hpbar.Get();
  UIBehaviourBase* ui = uibase.Get();
  if (!unit || ui == nullptr) {
    // With the enemy gone the action is dropped, and bar and text keep their last values.
    if (ui != nullptr) ui->UpdateAction = nullptr;
    return;
  }
  if (bar != nullptr) bar->SetValue(unit->GetHPSliderValue());
  if (unit->HP() <= 0) {
    // Death ends the updates, but this last step still runs on to the text below, so the label
    // shows the final hit points as well.
    ui->UpdateAction = nullptr;
    if (bar != nullptr) {
      bar->SetValue(0);
      bar->AimValue = -1;
    }
  }
  SetText(FindChild(kHitPoints), HitPointText(unit->HP(), unit->MaxHp()));
}

void MonsterTipUI::initSkill(engine::Transform*, int) {}
