#include "battle/screens/PlayUI.h"

QUESSEL_SCREEN(PlayUI);

void PlayUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void PlayUI::Show() { SetShown(true); }

void PlayUI::Hide() { SetShown(false); }
