#include "screens/heroes/HeroTrainUI.h"

#include "ui/PanelManager.h"

HeroTrainUI& HeroTrainUI::Instance() {
  static HeroTrainUI* _instance = new HeroTrainUI();  // lives to the end of the process
  return *_instance;
}

void HeroTrainUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::HeroTrainUI);
}

void HeroTrainUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
