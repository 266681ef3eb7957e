#pragma once

#include "ui/UIScreen.h"

// The logic of the screen TeamUI (EUILogicType 16). The frame part only: the screen's own
// set-up comes with its subsystem.
class TeamUI : public UIScreen<TeamUI, EUILogicType::TeamUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
  // A tab page of the main screen: shown and hidden in place.
  void Show() override;
  void Hide() override;
};
