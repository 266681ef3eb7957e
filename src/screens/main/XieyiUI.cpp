#include "screens/main/XieyiUI.h"

#include "ui/PanelManager.h"

XieyiUI& XieyiUI::Instance() {
  static XieyiUI* _instance = new XieyiUI();  // lives to the end of the process
  return *_instance;
}

void XieyiUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::XieyiUI);
}

void XieyiUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
