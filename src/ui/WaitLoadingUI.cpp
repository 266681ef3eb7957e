/*
 * Keeps the wish for the indicator in bshow, apart from the panel's own state, so a Hide that
 * comes before the panel's Awake still leaves it inactive once it wakes.
 */
#include "ui/WaitLoadingUI.h"

#include "ui/PanelManager.h"

QUESSEL_SCREEN(WaitLoadingUI);

void WaitLoadingUI::Show() {
  bshow = true;
  if (engine::GameObject* root = gameObject.Get()) {
    root->SetActive(true);
  } else if (PanelManager* panels = PanelManager::Instance()) {
    panels->CreatePanel(EUILogicType::WaitLoadingUI);
  }
}

void WaitLoadingUI::Hide() {
  bshow = false;
  if (engine::GameObject* root = gameObject.Get()) root->SetActive(false);
}

void WaitLoadingUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  if (!bshow) {
    if (engine::GameObject* root = gameObject.Get()) root->SetActive(false);
  }
}
