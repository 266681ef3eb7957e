#pragma once

#include "ui/UIScreen.h"

// The logic of the screen ActivityUI (EUILogicType 50). The frame part only: the screen's own
// set-up comes with its subsystem.
class ActivityUI : public UIScreen<ActivityUI, EUILogicType::ActivityUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
  // A tab page of the main screen: shown and hidden in place.
  void Show() override;
  void Hide() override;
};
