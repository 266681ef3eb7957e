#include "screens/main/BuyKeyUI.h"

QUESSEL_SCREEN(BuyKeyUI);

void BuyKeyUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
