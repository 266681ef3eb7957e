#include "screens/main/ActivityUI.h"

#include "ui/PanelManager.h"

ActivityUI& ActivityUI::Instance() {
  static ActivityUI* _instance = new ActivityUI();  // lives to the end of the process
  return *_instance;
}

void ActivityUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::ActivityUI);
}

void ActivityUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void ActivityUI::Show() { SetShown(true); }

void ActivityUI::Hide() { SetShown(false); }
