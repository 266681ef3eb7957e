#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen HeroListUI (EUILogicType 17). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroListUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static HeroListUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
