#include "screens/heroes/HeroTipUI.h"

QUESSEL_SCREEN(HeroTipUI);

void HeroTipUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
