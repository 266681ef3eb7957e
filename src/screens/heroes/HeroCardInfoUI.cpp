#include "screens/heroes/HeroCardInfoUI.h"

#include "ui/PanelManager.h"

HeroCardInfoUI& HeroCardInfoUI::Instance() {
  static HeroCardInfoUI* _instance = new HeroCardInfoUI();  // lives to the end of the process
  return *_instance;
}

void HeroCardInfoUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::HeroCardInfoUI);
}

void HeroCardInfoUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
