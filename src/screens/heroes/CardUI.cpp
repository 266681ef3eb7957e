#include "screens/heroes/CardUI.h"

QUESSEL_SCREEN(CardUI);

void CardUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
