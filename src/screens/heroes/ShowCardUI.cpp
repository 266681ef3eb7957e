#include "screens/heroes/ShowCardUI.h"

QUESSEL_SCREEN(ShowCardUI);

void ShowCardUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
