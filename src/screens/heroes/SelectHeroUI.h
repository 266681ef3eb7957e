#pragma once

#include "ui/UIScreen.h"

// The logic of the screen SelectHeroUI (EUILogicType 37). The frame part only: the screen's own
// set-up comes with its subsystem.
class SelectHeroUI : public UIScreen<SelectHeroUI, EUILogicType::SelectHeroUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
