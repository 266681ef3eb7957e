#pragma once

#include "ui/UIScreen.h"

// The logic of the screen MonsterTipUI (EUILogicType 24). The frame part only: the screen's own
// set-up comes with its subsystem.
class MonsterTipUI : public UIScreen<MonsterTipUI, EUILogicType::MonsterTipUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
