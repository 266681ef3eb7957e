#include "screens/heroes/TujianUI.h"

#include "ui/PanelManager.h"

TujianUI& TujianUI::Instance() {
  static TujianUI* _instance = new TujianUI();  // lives to the end of the process
  return *_instance;
}

void TujianUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::TujianUI);
}

void TujianUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
