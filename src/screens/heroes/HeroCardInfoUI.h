#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen HeroCardInfoUI (EUILogicType 53). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroCardInfoUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static HeroCardInfoUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
