#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen CardInfoUI (EUILogicType 38). The frame part only: the screen's own
// set-up comes with its subsystem.
class CardInfoUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static CardInfoUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
