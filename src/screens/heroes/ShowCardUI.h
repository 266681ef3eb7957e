#pragma once

#include "ui/UIScreen.h"

// The logic of the screen ShowCardUI (EUILogicType 29). The frame part only: the screen's own
// set-up comes with its subsystem.
class ShowCardUI : public UIScreen<ShowCardUI, EUILogicType::ShowCardUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
