#include "services/screens/EmailUI.h"

QUESSEL_SCREEN(EmailUI);

void EmailUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
