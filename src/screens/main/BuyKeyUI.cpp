#include "screens/main/BuyKeyUI.h"

#include "ui/PanelManager.h"

BuyKeyUI& BuyKeyUI::Instance() {
  static BuyKeyUI* _instance = new BuyKeyUI();  // lives to the end of the process
  return *_instance;
}

void BuyKeyUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::BuyKeyUI);
}

void BuyKeyUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
