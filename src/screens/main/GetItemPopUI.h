#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen GetItemPopUI (EUILogicType 43). The frame part only: the screen's own
// set-up comes with its subsystem.
class GetItemPopUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static GetItemPopUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
