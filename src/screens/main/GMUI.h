#pragma once

#include "ui/UIScreen.h"

// The logic of the screen GMUI (EUILogicType 4). The frame part only: the screen's own
// set-up comes with its subsystem.
class GMUI : public UIScreen<GMUI, EUILogicType::GMUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
