#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen HeroTipUI (EUILogicType 21). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroTipUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static HeroTipUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
