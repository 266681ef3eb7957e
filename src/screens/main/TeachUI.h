#pragma once

#include "ui/UIScreen.h"

// The logic of the screen TeachUI (EUILogicType 32). The frame part only: the screen's own
// set-up comes with its subsystem.
class TeachUI : public UIScreen<TeachUI, EUILogicType::TeachUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
