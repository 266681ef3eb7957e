#pragma once

#include "ui/UIScreen.h"

// The logic of the screen HeroUpUI (EUILogicType 30). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroUpUI : public UIScreen<HeroUpUI, EUILogicType::HeroUpUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
