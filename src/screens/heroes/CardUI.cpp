#include "screens/heroes/CardUI.h"

#include "ui/PanelManager.h"

CardUI& CardUI::Instance() {
  static CardUI* _instance = new CardUI();  // lives to the end of the process
  return *_instance;
}

void CardUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::CardUI);
}

void CardUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
