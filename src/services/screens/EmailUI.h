#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen EmailUI (EUILogicType 28). The frame part only: the screen's own
// set-up comes with its subsystem.
class EmailUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static EmailUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
