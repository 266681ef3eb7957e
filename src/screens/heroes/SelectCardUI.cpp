#include "screens/heroes/SelectCardUI.h"

#include "ui/PanelManager.h"

SelectCardUI& SelectCardUI::Instance() {
  static SelectCardUI* _instance = new SelectCardUI();  // lives to the end of the process
  return *_instance;
}

void SelectCardUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::SelectCardUI);
}

void SelectCardUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
