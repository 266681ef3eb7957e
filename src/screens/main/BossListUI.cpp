#include "screens/main/BossListUI.h"

#include "ui/PanelManager.h"

BossListUI& BossListUI::Instance() {
  static BossListUI* _instance = new BossListUI();  // lives to the end of the process
  return *_instance;
}

void BossListUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::BossListUI);
}

void BossListUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
