#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen BossBoxOpenUI (EUILogicType 20). The frame part only: the screen's own
// set-up comes with its subsystem.
class BossBoxOpenUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static BossBoxOpenUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
