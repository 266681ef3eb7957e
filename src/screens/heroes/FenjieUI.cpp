#include "screens/heroes/FenjieUI.h"

QUESSEL_SCREEN(FenjieUI);

void FenjieUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
