#include "screens/main/LoadGameUI.h"

#include "ui/PanelManager.h"

LoadGameUI& LoadGameUI::Instance() {
  static LoadGameUI* _instance = new LoadGameUI();  // lives to the end of the process
  return *_instance;
}

void LoadGameUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::LoadGameUI);
}

void LoadGameUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
