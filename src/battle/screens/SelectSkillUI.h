#pragma once

#include "ui/UIScreen.h"

// The logic of the screen SelectSkillUI (EUILogicType 41). The frame part only: the screen's own
// set-up comes with its subsystem.
class SelectSkillUI : public UIScreen<SelectSkillUI, EUILogicType::SelectSkillUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
