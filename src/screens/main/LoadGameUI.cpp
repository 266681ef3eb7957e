#include "screens/main/LoadGameUI.h"

QUESSEL_SCREEN(LoadGameUI);

void LoadGameUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
