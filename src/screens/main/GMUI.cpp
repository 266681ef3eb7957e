#include "screens/main/GMUI.h"

#include "ui/PanelManager.h"

GMUI& GMUI::Instance() {
  static GMUI* _instance = new GMUI();  // lives to the end of the process
  return *_instance;
}

void GMUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreateTipPanel(EUILogicType::GMUI);
}

void GMUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
