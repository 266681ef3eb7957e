#include "screens/heroes/ShiLianHeroInfoUI.h"

#include "ui/PanelManager.h"

ShiLianHeroInfoUI& ShiLianHeroInfoUI::Instance() {
  static ShiLianHeroInfoUI* _instance = new ShiLianHeroInfoUI();  // lives to the end of the process
  return *_instance;
}

void ShiLianHeroInfoUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::ShiLianHeroInfoUI);
}

void ShiLianHeroInfoUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void ShiLianHeroInfoUI::Destroy() { UILogicBase::Destroy(); }
