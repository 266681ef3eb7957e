#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen SelectSkillUI (EUILogicType 41). The frame part only: the screen's own
// set-up comes with its subsystem.
class SelectSkillUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static SelectSkillUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
