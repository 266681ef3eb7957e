#include "screens/heroes/SelectHeroUI.h"

#include "ui/PanelManager.h"

SelectHeroUI& SelectHeroUI::Instance() {
  static SelectHeroUI* _instance = new SelectHeroUI();  // lives to the end of the process
  return *_instance;
}

void SelectHeroUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::SelectHeroUI);
}

void SelectHeroUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
