#pragma once

#include "ui/UIScreen.h"

// The logic of the screen QiyueUI (EUILogicType 42). The frame part only: the screen's own
// set-up comes with its subsystem.
class QiyueUI : public UIScreen<QiyueUI, EUILogicType::QiyueUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
