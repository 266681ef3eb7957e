#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen SelectCardUI (EUILogicType 39). The frame part only: the screen's own
// set-up comes with its subsystem.
class SelectCardUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static SelectCardUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
