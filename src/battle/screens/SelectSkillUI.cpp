#include "battle/screens/SelectSkillUI.h"

#include "ui/PanelManager.h"

SelectSkillUI& SelectSkillUI::Instance() {
  static SelectSkillUI* _instance = new SelectSkillUI();  // lives to the end of the process
  return *_instance;
}

void SelectSkillUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::SelectSkillUI);
}

void SelectSkillUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
