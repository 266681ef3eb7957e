#pragma once

#include "ui/UIScreen.h"

// The logic of the screen BattleUI (EUILogicType 13). The frame part only: the screen's own
// set-up comes with its subsystem.
class BattleUI : public UIScreen<BattleUI, EUILogicType::BattleUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
