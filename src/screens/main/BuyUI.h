#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen BuyUI (EUILogicType 40). The frame part only: the screen's own
// set-up comes with its subsystem.
class BuyUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static BuyUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
  // A tab page of the main screen: shown and hidden in place.
  void Show() override;
  void Hide() override;
};
