#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen HeroTalentUI (EUILogicType 33). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroTalentUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static HeroTalentUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
};
