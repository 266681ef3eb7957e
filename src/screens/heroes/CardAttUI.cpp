#include "screens/heroes/CardAttUI.h"

#include "ui/PanelManager.h"

CardAttUI& CardAttUI::Instance() {
  static CardAttUI* _instance = new CardAttUI();  // lives to the end of the process
  return *_instance;
}

void CardAttUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::CardAttUI);
}

void CardAttUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
