#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen GetAdBuffUI (EUILogicType 23). The frame part only: the screen's own
// set-up comes with its subsystem.
class GetAdBuffUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static GetAdBuffUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
