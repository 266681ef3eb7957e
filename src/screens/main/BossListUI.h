#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen BossListUI (EUILogicType 34). The frame part only: the screen's own
// set-up comes with its subsystem.
class BossListUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static BossListUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
