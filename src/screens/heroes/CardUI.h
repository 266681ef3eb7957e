#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen CardUI (EUILogicType 19). The frame part only: the screen's own
// set-up comes with its subsystem.
class CardUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static CardUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
