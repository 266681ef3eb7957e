#pragma once

#include "ui/UIScreen.h"

// The logic of the screen LoadGameUI (EUILogicType 25). The frame part only: the screen's own
// set-up comes with its subsystem.
class LoadGameUI : public UIScreen<LoadGameUI, EUILogicType::LoadGameUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
