#include "battle/screens/BattlePauseUI.h"

QUESSEL_SCREEN(BattlePauseUI);

void BattlePauseUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
