#pragma once

#include "ui/UIScreen.h"

// The logic of the screen OpenBoxUI (EUILogicType 45). The frame part only: the screen's own
// set-up comes with its subsystem.
class OpenBoxUI : public UIScreen<OpenBoxUI, EUILogicType::OpenBoxUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
