#pragma once

#include "ui/UIScreen.h"

// The logic of the screen BossBoxOpenUI (EUILogicType 20). The frame part only: the screen's own
// set-up comes with its subsystem.
class BossBoxOpenUI : public UIScreen<BossBoxOpenUI, EUILogicType::BossBoxOpenUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
