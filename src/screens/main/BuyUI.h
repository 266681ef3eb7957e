#pragma once

#include "ui/UIScreen.h"

// The logic of the screen BuyUI (EUILogicType 40). The frame part only: the screen's own
// set-up comes with its subsystem.
class BuyUI : public UIScreen<BuyUI, EUILogicType::BuyUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
  // A tab page of the main screen: shown and hidden in place.
  void Show() override;
  void Hide() override;
};
