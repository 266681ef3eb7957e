#pragma once

#include "ui/UIScreen.h"

// The logic of the screen BattlePauseUI (EUILogicType 44). The frame part only: the screen's own
// set-up comes with its subsystem.
class BattlePauseUI : public UIScreen<BattlePauseUI, EUILogicType::BattlePauseUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
