#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen OpenBoxUI (EUILogicType 45). The frame part only: the screen's own
// set-up comes with its subsystem.
class OpenBoxUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static OpenBoxUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
