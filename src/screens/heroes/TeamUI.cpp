#include "screens/heroes/TeamUI.h"

QUESSEL_SCREEN(TeamUI);

void TeamUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void TeamUI::Show() { SetShown(true); }

void TeamUI::Hide() { SetShown(false); }
