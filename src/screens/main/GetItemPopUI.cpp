#include "screens/main/GetItemPopUI.h"

#include "ui/PanelManager.h"

GetItemPopUI& GetItemPopUI::Instance() {
  static GetItemPopUI* _instance = new GetItemPopUI();  // lives to the end of the process
  return *_instance;
}

void GetItemPopUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::GetItemPopUI);
}

void GetItemPopUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
