#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen BattleUI (EUILogicType 13). The frame part only: the screen's own
// set-up comes with its subsystem.
class BattleUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static BattleUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
