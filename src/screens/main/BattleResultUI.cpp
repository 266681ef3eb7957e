#include "screens/main/BattleResultUI.h"

QUESSEL_SCREEN(BattleResultUI);

void BattleResultUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
