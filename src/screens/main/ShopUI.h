#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen ShopUI (EUILogicType 22). The frame part only: the screen's own
// set-up comes with its subsystem.
class ShopUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static ShopUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
