#include "screens/heroes/CardInfoUI.h"

QUESSEL_SCREEN(CardInfoUI);

void CardInfoUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
