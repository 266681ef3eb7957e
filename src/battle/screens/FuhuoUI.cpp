#include "battle/screens/FuhuoUI.h"

#include "ui/PanelManager.h"

FuhuoUI& FuhuoUI::Instance() {
  static FuhuoUI* _instance = new FuhuoUI();  // lives to the end of the process
  return *_instance;
}

void FuhuoUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::FuhuoUI);
}

void FuhuoUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
