#include "screens/heroes/HeroTalentUI.h"

QUESSEL_SCREEN(HeroTalentUI);

void HeroTalentUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void HeroTalentUI::Destroy() { UILogicBase::Destroy(); }
