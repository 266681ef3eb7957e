#include "screens/heroes/HeroListUI.h"

QUESSEL_SCREEN(HeroListUI);

void HeroListUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
