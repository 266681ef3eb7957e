#include "screens/main/InfoTipUI.h"

#include "ui/PanelManager.h"

InfoTipUI& InfoTipUI::Instance() {
  static InfoTipUI* _instance = new InfoTipUI();  // lives to the end of the process
  return *_instance;
}

void InfoTipUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::InfoTipUI);
}

void InfoTipUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
