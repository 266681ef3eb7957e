#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen FuhuoUI (EUILogicType 49). The frame part only: the screen's own
// set-up comes with its subsystem.
class FuhuoUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static FuhuoUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
