#include "screens/main/GMUI.h"

QUESSEL_SCREEN(GMUI);

void GMUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
