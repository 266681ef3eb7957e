#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen HeroUpUI (EUILogicType 30). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroUpUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static HeroUpUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
