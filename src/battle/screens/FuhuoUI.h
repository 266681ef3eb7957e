#pragma once

#include "ui/UIScreen.h"

// The logic of the screen FuhuoUI (EUILogicType 49). The frame part only: the screen's own
// set-up comes with its subsystem.
class FuhuoUI : public UIScreen<FuhuoUI, EUILogicType::FuhuoUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
