#include "screens/heroes/HeroUpUI.h"

#include "ui/PanelManager.h"

HeroUpUI& HeroUpUI::Instance() {
  static HeroUpUI* _instance = new HeroUpUI();  // lives to the end of the process
  return *_instance;
}

void HeroUpUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::HeroUpUI);
}

void HeroUpUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
