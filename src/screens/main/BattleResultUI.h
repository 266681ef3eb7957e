#pragma once

#include "ui/UIScreen.h"

// The logic of the screen BattleResultUI (EUILogicType 47). The frame part only: the screen's own
// set-up comes with its subsystem.
class BattleResultUI : public UIScreen<BattleResultUI, EUILogicType::BattleResultUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
