#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen GMUI (EUILogicType 4). The frame part only: the screen's own
// set-up comes with its subsystem.
class GMUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static GMUI& Instance();

  // Opens the screen on the tip layer.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
