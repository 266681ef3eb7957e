#include "screens/main/ShopUI.h"

#include "ui/PanelManager.h"

ShopUI& ShopUI::Instance() {
  static ShopUI* _instance = new ShopUI();  // lives to the end of the process
  return *_instance;
}

void ShopUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::ShopUI);
}

void ShopUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
