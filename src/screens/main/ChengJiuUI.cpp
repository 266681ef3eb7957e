#include "screens/main/ChengJiuUI.h"

#include "ui/PanelManager.h"

ChengJiuUI& ChengJiuUI::Instance() {
  static ChengJiuUI* _instance = new ChengJiuUI();  // lives to the end of the process
  return *_instance;
}

void ChengJiuUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::ChengJiuUI);
}

void ChengJiuUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void ChengJiuUI::Destroy() { UILogicBase::Destroy(); }
