#include "screens/main/PackageUI.h"

QUESSEL_SCREEN(PackageUI);

void PackageUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void PackageUI::Show() { SetShown(true); }

void PackageUI::Hide() { SetShown(false); }
