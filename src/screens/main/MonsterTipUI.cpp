#include "screens/main/MonsterTipUI.h"

#include "ui/PanelManager.h"

MonsterTipUI& MonsterTipUI::Instance() {
  static MonsterTipUI* _instance = new MonsterTipUI();  // lives to the end of the process
  return *_instance;
}

void MonsterTipUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::MonsterTipUI);
}

void MonsterTipUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
