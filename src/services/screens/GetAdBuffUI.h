#pragma once

#include "ui/UIScreen.h"

// The logic of the screen GetAdBuffUI (EUILogicType 23). The frame part only: the screen's own
// set-up comes with its subsystem.
class GetAdBuffUI : public UIScreen<GetAdBuffUI, EUILogicType::GetAdBuffUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
