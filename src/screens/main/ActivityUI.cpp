#include "screens/main/ActivityUI.h"

QUESSEL_SCREEN(ActivityUI);

void ActivityUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void ActivityUI::Show() { SetShown(true); }

void ActivityUI::Hide() { SetShown(false); }
