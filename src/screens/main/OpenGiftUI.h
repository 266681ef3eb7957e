#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen OpenGiftUI (EUILogicType 48). The frame part only: the screen's own
// set-up comes with its subsystem.
class OpenGiftUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static OpenGiftUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
