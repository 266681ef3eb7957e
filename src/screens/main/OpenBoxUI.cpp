#include "screens/main/OpenBoxUI.h"

#include "ui/PanelManager.h"

OpenBoxUI& OpenBoxUI::Instance() {
  static OpenBoxUI* _instance = new OpenBoxUI();  // lives to the end of the process
  return *_instance;
}

void OpenBoxUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::OpenBoxUI);
}

void OpenBoxUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
