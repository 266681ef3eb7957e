#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen TeamUI (EUILogicType 16). The frame part only: the screen's own
// set-up comes with its subsystem.
class TeamUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static TeamUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
  // A tab page of the main screen: shown and hidden in place.
  void Show() override;
  void Hide() override;
};
