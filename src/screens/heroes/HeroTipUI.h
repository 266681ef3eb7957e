#pragma once

#include "ui/UIScreen.h"

// The logic of the screen HeroTipUI (EUILogicType 21). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroTipUI : public UIScreen<HeroTipUI, EUILogicType::HeroTipUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
