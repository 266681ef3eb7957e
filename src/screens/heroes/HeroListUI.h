#pragma once

#include "ui/UIScreen.h"

// The logic of the screen HeroListUI (EUILogicType 17). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroListUI : public UIScreen<HeroListUI, EUILogicType::HeroListUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
