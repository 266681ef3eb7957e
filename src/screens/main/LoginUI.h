#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen LoginUI (EUILogicType 0). The frame part only: the screen's own
// set-up comes with its subsystem.
class LoginUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static LoginUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
};
