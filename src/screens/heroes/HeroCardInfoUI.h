#pragma once

#include "ui/UIScreen.h"

// The logic of the screen HeroCardInfoUI (EUILogicType 53). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroCardInfoUI : public UIScreen<HeroCardInfoUI, EUILogicType::HeroCardInfoUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
