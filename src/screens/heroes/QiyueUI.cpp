#include "screens/heroes/QiyueUI.h"

#include "ui/PanelManager.h"

QiyueUI& QiyueUI::Instance() {
  static QiyueUI* _instance = new QiyueUI();  // lives to the end of the process
  return *_instance;
}

void QiyueUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::QiyueUI);
}

void QiyueUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
