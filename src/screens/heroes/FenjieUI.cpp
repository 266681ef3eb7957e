#include "screens/heroes/FenjieUI.h"

#include "ui/PanelManager.h"

FenjieUI& FenjieUI::Instance() {
  static FenjieUI* _instance = new FenjieUI();  // lives to the end of the process
  return *_instance;
}

void FenjieUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::FenjieUI);
}

void FenjieUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
