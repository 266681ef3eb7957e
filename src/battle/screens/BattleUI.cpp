#include "battle/screens/BattleUI.h"

QUESSEL_SCREEN(BattleUI);

void BattleUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
