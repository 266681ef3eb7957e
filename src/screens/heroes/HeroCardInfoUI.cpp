#include "screens/heroes/HeroCardInfoUI.h"

QUESSEL_SCREEN(HeroCardInfoUI);

void HeroCardInfoUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
