#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen XieyiUI (EUILogicType 60). The frame part only: the screen's own
// set-up comes with its subsystem.
class XieyiUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static XieyiUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
