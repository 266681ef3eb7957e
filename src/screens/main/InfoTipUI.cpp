#include "screens/main/InfoTipUI.h"

QUESSEL_SCREEN(InfoTipUI);

void InfoTipUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
