#include "battle/screens/PlayUI.h"

#include "ui/PanelManager.h"

PlayUI& PlayUI::Instance() {
  static PlayUI* _instance = new PlayUI();  // lives to the end of the process
  return *_instance;
}

void PlayUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::PlayUI);
}

void PlayUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void PlayUI::Show() { SetShown(true); }

void PlayUI::Hide() { SetShown(false); }
