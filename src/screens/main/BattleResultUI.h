#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen BattleResultUI (EUILogicType 47). The frame part only: the screen's own
// set-up comes with its subsystem.
class BattleResultUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static BattleResultUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
