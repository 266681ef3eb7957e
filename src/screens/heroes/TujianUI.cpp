#include "screens/heroes/TujianUI.h"

QUESSEL_SCREEN(TujianUI);

void TujianUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
