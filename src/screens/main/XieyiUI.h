#pragma once

#include "ui/UIScreen.h"

// The logic of the screen XieyiUI (EUILogicType 60). The frame part only: the screen's own
// set-up comes with its subsystem.
class XieyiUI : public UIScreen<XieyiUI, EUILogicType::XieyiUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
