#include "screens/heroes/HeroTalentUI.h"

#include "ui/PanelManager.h"

HeroTalentUI& HeroTalentUI::Instance() {
  static HeroTalentUI* _instance = new HeroTalentUI();  // lives to the end of the process
  return *_instance;
}

void HeroTalentUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::HeroTalentUI);
}

void HeroTalentUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void HeroTalentUI::Destroy() { UILogicBase::Destroy(); }
