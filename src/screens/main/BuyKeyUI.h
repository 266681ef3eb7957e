#pragma once

#include "ui/UIScreen.h"

// The logic of the screen BuyKeyUI (EUILogicType 46). The frame part only: the screen's own
// set-up comes with its subsystem.
class BuyKeyUI : public UIScreen<BuyKeyUI, EUILogicType::BuyKeyUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
