#include "screens/heroes/ShilaimuListUI.h"

QUESSEL_SCREEN(ShilaimuListUI);

void ShilaimuListUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
