#pragma once

#include "ui/UIScreen.h"

// The logic of the screen LoginUI (EUILogicType 0). The frame part only: the screen's own
// set-up comes with its subsystem.
class LoginUI : public UIScreen<LoginUI, EUILogicType::LoginUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
};
