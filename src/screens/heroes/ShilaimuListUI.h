#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen ShilaimuListUI (EUILogicType 56). The frame part only: the screen's own
// set-up comes with its subsystem.
class ShilaimuListUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static ShilaimuListUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
