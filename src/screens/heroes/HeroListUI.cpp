#include "screens/heroes/HeroListUI.h"

#include "ui/PanelManager.h"

HeroListUI& HeroListUI::Instance() {
  static HeroListUI* _instance = new HeroListUI();  // lives to the end of the process
  return *_instance;
}

void HeroListUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::HeroListUI);
}

void HeroListUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
