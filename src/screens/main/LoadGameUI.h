#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen LoadGameUI (EUILogicType 25). The frame part only: the screen's own
// set-up comes with its subsystem.
class LoadGameUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static LoadGameUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
