#include "battle/screens/BattleUI.h"

#include "ui/PanelManager.h"

BattleUI& BattleUI::Instance() {
  static BattleUI* _instance = new BattleUI();  // lives to the end of the process
  return *_instance;
}

void BattleUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::BattleUI);
}

void BattleUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
