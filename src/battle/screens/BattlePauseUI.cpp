#include "battle/screens/BattlePauseUI.h"

#include "ui/PanelManager.h"

BattlePauseUI& BattlePauseUI::Instance() {
  static BattlePauseUI* _instance = new BattlePauseUI();  // lives to the end of the process
  return *_instance;
}

void BattlePauseUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::BattlePauseUI);
}

void BattlePauseUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
