#include "screens/main/BossBoxOpenUI.h"

QUESSEL_SCREEN(BossBoxOpenUI);

void BossBoxOpenUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
