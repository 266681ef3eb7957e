#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen BattlePauseUI (EUILogicType 44). The frame part only: the screen's own
// set-up comes with its subsystem.
class BattlePauseUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static BattlePauseUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
