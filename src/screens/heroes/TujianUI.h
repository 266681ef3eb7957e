#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen TujianUI (EUILogicType 52). The frame part only: the screen's own
// set-up comes with its subsystem.
class TujianUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static TujianUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
