#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen ShowCardUI (EUILogicType 29). The frame part only: the screen's own
// set-up comes with its subsystem.
class ShowCardUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static ShowCardUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
