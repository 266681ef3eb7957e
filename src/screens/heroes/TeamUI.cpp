#include "screens/heroes/TeamUI.h"

#include "ui/PanelManager.h"

TeamUI& TeamUI::Instance() {
  static TeamUI* _instance = new TeamUI();  // lives to the end of the process
  return *_instance;
}

void TeamUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::TeamUI);
}

void TeamUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void TeamUI::Show() { SetShown(true); }

void TeamUI::Hide() { SetShown(false); }
