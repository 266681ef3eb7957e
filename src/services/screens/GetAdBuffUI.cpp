#include "services/screens/GetAdBuffUI.h"

QUESSEL_SCREEN(GetAdBuffUI);

void GetAdBuffUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
