#pragma once

#include "ui/UIScreen.h"

// The logic of the screen TujianUI (EUILogicType 52). The frame part only: the screen's own
// set-up comes with its subsystem.
class TujianUI : public UIScreen<TujianUI, EUILogicType::TujianUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
