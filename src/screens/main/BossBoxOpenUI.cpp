#include "screens/main/BossBoxOpenUI.h"

#include "ui/PanelManager.h"

BossBoxOpenUI& BossBoxOpenUI::Instance() {
  static BossBoxOpenUI* _instance = new BossBoxOpenUI();  // lives to the end of the process
  return *_instance;
}

void BossBoxOpenUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::BossBoxOpenUI);
}

void BossBoxOpenUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
