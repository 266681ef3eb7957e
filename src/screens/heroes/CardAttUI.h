#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen CardAttUI (EUILogicType 27). The frame part only: the screen's own
// set-up comes with its subsystem.
class CardAttUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static CardAttUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
