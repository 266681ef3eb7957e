/*
 * Resets the flag before the base opens the screen.
 */
#include "screens/main/BossBoxOpenUI.h"

QUESSEL_SCREEN(BossBoxOpenUI);

void BossBoxOpenUI::Open() {
  bopen = false;
  UILogicBase::Open();
}

void BossBoxOpenUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
