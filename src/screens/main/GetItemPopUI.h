#pragma once

#include "ui/UIScreen.h"

// The logic of the screen GetItemPopUI (EUILogicType 43). The frame part only: the screen's own
// set-up comes with its subsystem.
class GetItemPopUI : public UIScreen<GetItemPopUI, EUILogicType::GetItemPopUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
