#pragma once

#include "ui/UIScreen.h"

// The logic of the screen HeroInfoUI (EUILogicType 18). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroInfoUI : public UIScreen<HeroInfoUI, EUILogicType::HeroInfoUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
};
