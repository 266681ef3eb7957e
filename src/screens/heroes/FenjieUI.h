#pragma once

#include "ui/UIScreen.h"

// The logic of the screen FenjieUI (EUILogicType 59). The frame part only: the screen's own
// set-up comes with its subsystem.
class FenjieUI : public UIScreen<FenjieUI, EUILogicType::FenjieUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
