#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen ShiLianUI (EUILogicType 57). The frame part only: the screen's own
// set-up comes with its subsystem.
class ShiLianUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static ShiLianUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
