#include "screens/heroes/HeroTrainUI.h"

QUESSEL_SCREEN(HeroTrainUI);

void HeroTrainUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
