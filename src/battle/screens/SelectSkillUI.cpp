#include "battle/screens/SelectSkillUI.h"

QUESSEL_SCREEN(SelectSkillUI);

void SelectSkillUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
