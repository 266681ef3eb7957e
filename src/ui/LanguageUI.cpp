#include "ui/LanguageUI.h"

#include "ui/PanelManager.h"

LanguageUI& LanguageUI::Instance() {
  static LanguageUI* _instance = new LanguageUI();  // lives to the end of the process
  return *_instance;
}

void LanguageUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::LanguageUI);
}

void LanguageUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
