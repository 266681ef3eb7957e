#pragma once

#include "ui/UIScreen.h"

// The logic of the screen OpenGiftUI (EUILogicType 48). The frame part only: the screen's own
// set-up comes with its subsystem.
class OpenGiftUI : public UIScreen<OpenGiftUI, EUILogicType::OpenGiftUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
