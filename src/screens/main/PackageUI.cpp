#include "screens/main/PackageUI.h"

#include "ui/PanelManager.h"

PackageUI& PackageUI::Instance() {
  static PackageUI* _instance = new PackageUI();  // lives to the end of the process
  return *_instance;
}

void PackageUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::PackageUI);
}

void PackageUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void PackageUI::Show() { SetShown(true); }

void PackageUI::Hide() { SetShown(false); }
