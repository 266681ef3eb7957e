#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen TeachUI (EUILogicType 32). The frame part only: the screen's own
// set-up comes with its subsystem.
class TeachUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static TeachUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
