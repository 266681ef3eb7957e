#include "screens/main/BuyUI.h"

#include "ui/PanelManager.h"

BuyUI& BuyUI::Instance() {
  static BuyUI* _instance = new BuyUI();  // lives to the end of the process
  return *_instance;
}

void BuyUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::BuyUI);
}

void BuyUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void BuyUI::Show() { SetShown(true); }

void BuyUI::Hide() { SetShown(false); }
