#pragma once

#include "ui/UIScreen.h"

// The logic of the screen BossListUI (EUILogicType 34). The frame part only: the screen's own
// set-up comes with its subsystem.
class BossListUI : public UIScreen<BossListUI, EUILogicType::BossListUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
