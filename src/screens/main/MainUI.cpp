#include "screens/main/MainUI.h"

#include "ui/PanelManager.h"

MainUI& MainUI::Instance() {
  static MainUI instance;
  return instance;
}

void MainUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::MainUI);
}
