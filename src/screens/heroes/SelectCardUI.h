#pragma once

#include "ui/UIScreen.h"

// The logic of the screen SelectCardUI (EUILogicType 39). The frame part only: the screen's own
// set-up comes with its subsystem.
class SelectCardUI : public UIScreen<SelectCardUI, EUILogicType::SelectCardUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
