#include "screens/heroes/HeroUpUI.h"

QUESSEL_SCREEN(HeroUpUI);

void HeroUpUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
