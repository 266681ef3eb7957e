#include "screens/heroes/SelectCardUI.h"

QUESSEL_SCREEN(SelectCardUI);

void SelectCardUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
