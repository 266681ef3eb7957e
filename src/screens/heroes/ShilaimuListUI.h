#pragma once

#include "ui/UIScreen.h"

// The logic of the screen ShilaimuListUI (EUILogicType 56). The frame part only: the screen's own
// set-up comes with its subsystem.
class ShilaimuListUI : public UIScreen<ShilaimuListUI, EUILogicType::ShilaimuListUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
