#include "screens/heroes/QiyueUI.h"

QUESSEL_SCREEN(QiyueUI);

void QiyueUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
