#include "screens/heroes/HeroInfoUI.h"

#include "ui/PanelManager.h"

HeroInfoUI& HeroInfoUI::Instance() {
  static HeroInfoUI* _instance = new HeroInfoUI();  // lives to the end of the process
  return *_instance;
}

void HeroInfoUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::HeroInfoUI);
}

void HeroInfoUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void HeroInfoUI::Destroy() { UILogicBase::Destroy(); }
