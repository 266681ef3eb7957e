#pragma once

#include "ui/UIScreen.h"

// The logic of the screen InfoTipUI (EUILogicType 54). The frame part only: the screen's own
// set-up comes with its subsystem.
class InfoTipUI : public UIScreen<InfoTipUI, EUILogicType::InfoTipUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
