#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen FenjieUI (EUILogicType 59). The frame part only: the screen's own
// set-up comes with its subsystem.
class FenjieUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static FenjieUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
