#include "screens/main/OpenBoxUI.h"

QUESSEL_SCREEN(OpenBoxUI);

void OpenBoxUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
