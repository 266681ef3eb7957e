#include "screens/main/TeachUI.h"

QUESSEL_SCREEN(TeachUI);

void TeachUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
