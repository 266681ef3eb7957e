#include "screens/heroes/HeroTipUI.h"

#include "ui/PanelManager.h"

HeroTipUI& HeroTipUI::Instance() {
  static HeroTipUI* _instance = new HeroTipUI();  // lives to the end of the process
  return *_instance;
}

void HeroTipUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::HeroTipUI);
}

void HeroTipUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
