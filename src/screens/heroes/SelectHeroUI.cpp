#include "screens/heroes/SelectHeroUI.h"

QUESSEL_SCREEN(SelectHeroUI);

void SelectHeroUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
