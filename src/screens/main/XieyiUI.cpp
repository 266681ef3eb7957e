#include "screens/main/XieyiUI.h"

QUESSEL_SCREEN(XieyiUI);

void XieyiUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
