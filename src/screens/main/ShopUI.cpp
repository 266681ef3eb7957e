#include "screens/main/ShopUI.h"

QUESSEL_SCREEN(ShopUI);

void ShopUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
