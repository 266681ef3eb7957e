#pragma once

#include "ui/UIScreen.h"

// The logic of the screen HeroTalentUI (EUILogicType 33). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroTalentUI : public UIScreen<HeroTalentUI, EUILogicType::HeroTalentUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
};
