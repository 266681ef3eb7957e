#include "screens/heroes/ShowCardUI.h"

#include "ui/PanelManager.h"

ShowCardUI& ShowCardUI::Instance() {
  static ShowCardUI* _instance = new ShowCardUI();  // lives to the end of the process
  return *_instance;
}

void ShowCardUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::ShowCardUI);
}

void ShowCardUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
