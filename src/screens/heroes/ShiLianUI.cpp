#include "screens/heroes/ShiLianUI.h"

#include "ui/PanelManager.h"

ShiLianUI& ShiLianUI::Instance() {
  static ShiLianUI* _instance = new ShiLianUI();  // lives to the end of the process
  return *_instance;
}

void ShiLianUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::ShiLianUI);
}

void ShiLianUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
