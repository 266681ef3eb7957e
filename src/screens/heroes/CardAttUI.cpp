/*
 * Wires the backdrop tap to CloseUI once the base Awake has run.
 */
#include "screens/heroes/CardAttUI.h"

#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(CardAttUI);

void CardAttUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kBg), [this](engine::GameObject*) { CloseUI(); });
}
