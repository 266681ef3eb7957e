#include "screens/heroes/ShiLianHeroInfoUI.h"

QUESSEL_SCREEN(ShiLianHeroInfoUI);

void ShiLianHeroInfoUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void ShiLianHeroInfoUI::Destroy() { UILogicBase::Destroy(); }
