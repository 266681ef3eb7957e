#include "screens/main/GetItemPopUI.h"

QUESSEL_SCREEN(GetItemPopUI);

void GetItemPopUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
