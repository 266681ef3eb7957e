#include "screens/main/TeachUI.h"

#include "ui/PanelManager.h"

TeachUI& TeachUI::Instance() {
  static TeachUI* _instance = new TeachUI();  // lives to the end of the process
  return *_instance;
}

void TeachUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::TeachUI);
}

void TeachUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
