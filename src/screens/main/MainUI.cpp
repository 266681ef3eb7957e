#include "screens/main/MainUI.h"

#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"

MainUI& MainUI::Instance() {
  static MainUI* _instance = new MainUI();  // lives to the end of the process
  return *_instance;
}

void MainUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::MainUI);
}

void MainUI::Onpause() {
  if (!uibase) return;
}

void MainUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void MainUI::Destroy() {}

void MainUI::CloseUI() { UILogicBase::CloseUI(); }
