#include "screens/main/BuyUI.h"

QUESSEL_SCREEN(BuyUI);

void BuyUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void BuyUI::Show() { SetShown(true); }

void BuyUI::Hide() { SetShown(false); }
