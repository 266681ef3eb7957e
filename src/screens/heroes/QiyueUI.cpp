/*
 * Offers a trade of hit points for attack in the middle of a battle. Accepting changes the living
 * heroes first and then takes the same path as declining: Close resumes the battle, shrinks the
 * panel and removes the screen when the shrinking ends. The closing_ flag spans that time and
 * makes both buttons inert.
 */
#include "screens/heroes/QiyueUI.h"

#include <string>

#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "battle/DamageResult.h"
#include "battle/EAttID.h"
#include "data/save/CardRules.h"
#include "data/text/Language.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(QiyueUI);

void QiyueUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // The flag is still set from an earlier closing, and would block both buttons if the screen
  // opened again.
  closing_ = false;
  ui->AddClick(FindChild(kDecline), [this](engine::GameObject* go) { Close(go); });
  ui->AddClick(FindChild(kAccept), [this](engine::GameObject* go) { qiYue(go); });
}

void QiyueUI::qiYue(engine::GameObject* go) {
  // A second tap during the shrinking would otherwise charge the heroes and raise their attack
  // twice.
  if (closing_) return;
  const std::string attack = Language::GetLanguage(Language::attName[EAID_Attack]);
  // A copy: a death's reactions may change the list.
  const std::vector<std::shared_ptr<BUnitbase>> heroes = Battlelogic::Instance().HeroList;
  for (const std::shared_ptr<BUnitbase>& hero : heroes) {
    // Dead heroes are passed over entirely: no damage, no bonus and no text.
    if (!hero || hero->BDie()) continue;
    DamageResult damage;
    damage.Type = EDamageType::Normal;
    damage.Damage = CardRules::ContractDamage(hero->HP(), hero->MaxHp());
    hero->DecHp(damage, true, "");
    hero->ChangAtt(EAID_Attack, kAttackBonus);
    hero->AddHeadText(attack + "+" + std::to_string(kAttackBonus));
  }
  Close(go);
}

void QiyueUI::Close(engine::GameObject*) {
  if (closing_ || !uibase) return;
  // Set before EventBack, so that the battle is handed back once per opening.
  closing_ = true;
  Battlelogic::Instance().EventBack();
  HeroScreenWidgets::Scale(FindChild(kInfo), engine::Vector3::One(), engine::Vector3{}, kCloseSeconds);
  uibase->BehaviourInvoke([this] { CloseUI(); }, kCloseSeconds);
}
