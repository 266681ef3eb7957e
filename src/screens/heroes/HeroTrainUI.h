#pragma once

#include "ui/UIScreen.h"

// The logic of the screen HeroTrainUI (EUILogicType 55). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroTrainUI : public UIScreen<HeroTrainUI, EUILogicType::HeroTrainUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
