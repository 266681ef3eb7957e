#include "screens/heroes/ShiLianUI.h"

QUESSEL_SCREEN(ShiLianUI);

void ShiLianUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
