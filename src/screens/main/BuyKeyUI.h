#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen BuyKeyUI (EUILogicType 46). The frame part only: the screen's own
// set-up comes with its subsystem.
class BuyKeyUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static BuyKeyUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
