#include "ui/PopWordUI.h"

#include "ui/PanelManager.h"

PopWordUI& PopWordUI::Instance() {
  static PopWordUI instance;
  return instance;
}

void PopWordUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreateTipPanel(EUILogicType::PopWordUI);
}
