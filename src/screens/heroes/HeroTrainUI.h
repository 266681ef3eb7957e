#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen HeroTrainUI (EUILogicType 55). The frame part only: the screen's own
// set-up comes with its subsystem.
class HeroTrainUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static HeroTrainUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
