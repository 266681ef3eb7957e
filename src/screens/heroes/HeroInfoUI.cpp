#include "screens/heroes/HeroInfoUI.h"

QUESSEL_SCREEN(HeroInfoUI);

void HeroInfoUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void HeroInfoUI::Destroy() { UILogicBase::Destroy(); }
