#include "screens/heroes/ShilaimuListUI.h"

#include "ui/PanelManager.h"

ShilaimuListUI& ShilaimuListUI::Instance() {
  static ShilaimuListUI* _instance = new ShilaimuListUI();  // lives to the end of the process
  return *_instance;
}

void ShilaimuListUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::ShilaimuListUI);
}

void ShilaimuListUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
