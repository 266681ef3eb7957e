#pragma once

#include "ui/UIScreen.h"

// The logic of the screen ShopUI (EUILogicType 22). The frame part only: the screen's own
// set-up comes with its subsystem.
class ShopUI : public UIScreen<ShopUI, EUILogicType::ShopUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
