#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen InfoTipUI (EUILogicType 54). The frame part only: the screen's own
// set-up comes with its subsystem.
class InfoTipUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static InfoTipUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
