#include "screens/main/OpenGiftUI.h"

QUESSEL_SCREEN(OpenGiftUI);

void OpenGiftUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }
