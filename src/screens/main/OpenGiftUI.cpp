#include "screens/main/OpenGiftUI.h"

#include "ui/PanelManager.h"

OpenGiftUI& OpenGiftUI::Instance() {
  static OpenGiftUI* _instance = new OpenGiftUI();  // lives to the end of the process
  return *_instance;
}

void OpenGiftUI::Open() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::OpenGiftUI);
}

void OpenGiftUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
