#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen HeroInfoUI (EUILogicType 18). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroInfoUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static HeroInfoUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
};
