#include "screens/heroes/CardAttUI.h"

QUESSEL_SCREEN(CardAttUI);

void CardAttUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
