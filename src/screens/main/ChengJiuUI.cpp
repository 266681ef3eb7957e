#include "screens/main/ChengJiuUI.h"

QUESSEL_SCREEN(ChengJiuUI);

void ChengJiuUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void ChengJiuUI::Destroy() { UILogicBase::Destroy(); }
