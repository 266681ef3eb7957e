#include "screens/main/MonsterTipUI.h"

QUESSEL_SCREEN(MonsterTipUI);

void MonsterTipUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
