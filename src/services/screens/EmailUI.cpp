#include "services/screens/EmailUI.h"

#include "ui/PanelManager.h"

EmailUI& EmailUI::Instance() {
  static EmailUI* _instance = new EmailUI();  // lives to the end of the process
  return *_instance;
}

void EmailUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::EmailUI);
}

void EmailUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
