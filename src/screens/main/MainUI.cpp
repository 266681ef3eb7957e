#include "screens/main/MainUI.h"

#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(MainUI);

void MainUI::Onpause() {
  if (!uibase) return;
}

void MainUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void MainUI::Destroy() {}

void MainUI::CloseUI() { UILogicBase::CloseUI(); }
