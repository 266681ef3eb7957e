#include "screens/main/BossListUI.h"

QUESSEL_SCREEN(BossListUI);

void BossListUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
