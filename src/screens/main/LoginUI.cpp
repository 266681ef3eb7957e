#include "screens/main/LoginUI.h"

#include "ui/PanelManager.h"

LoginUI& LoginUI::Instance() {
  static LoginUI* _instance = new LoginUI();  // lives to the end of the process
  return *_instance;
}

void LoginUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::LoginUI);
}

void LoginUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void LoginUI::Destroy() { UILogicBase::Destroy(); }
