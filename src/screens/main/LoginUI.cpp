#include "screens/main/LoginUI.h"

QUESSEL_SCREEN(LoginUI);

void LoginUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void LoginUI::Destroy() { UILogicBase::Destroy(); }
