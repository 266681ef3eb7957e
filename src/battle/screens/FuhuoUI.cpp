#include "battle/screens/FuhuoUI.h"

QUESSEL_SCREEN(FuhuoUI);

void FuhuoUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
