#include "services/screens/GetAdBuffUI.h"

#include "ui/PanelManager.h"

GetAdBuffUI& GetAdBuffUI::Instance() {
  static GetAdBuffUI* _instance = new GetAdBuffUI();  // lives to the end of the process
  return *_instance;
}

void GetAdBuffUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::GetAdBuffUI);
}

void GetAdBuffUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
