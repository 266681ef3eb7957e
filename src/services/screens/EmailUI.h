#pragma once

#include "ui/UIScreen.h"

// The logic of the screen EmailUI (EUILogicType 28). The frame part only: the screen's own
// set-up comes with its subsystem.
class EmailUI : public UIScreen<EmailUI, EUILogicType::EmailUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
