#include "screens/heroes/CardInfoUI.h"

#include "ui/PanelManager.h"

CardInfoUI& CardInfoUI::Instance() {
  static CardInfoUI* _instance = new CardInfoUI();  // lives to the end of the process
  return *_instance;
}

void CardInfoUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::CardInfoUI);
}

void CardInfoUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
