#include "screens/main/BattleResultUI.h"

#include "ui/PanelManager.h"

BattleResultUI& BattleResultUI::Instance() {
  static BattleResultUI* _instance = new BattleResultUI();  // lives to the end of the process
  return *_instance;
}

void BattleResultUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::BattleResultUI);
}

void BattleResultUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
