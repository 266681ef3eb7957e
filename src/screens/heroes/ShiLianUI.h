#pragma once

#include "ui/UIScreen.h"

// The logic of the screen ShiLianUI (EUILogicType 57). The frame part only: the screen's own
// set-up comes with its subsystem.
class ShiLianUI : public UIScreen<ShiLianUI, EUILogicType::ShiLianUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
