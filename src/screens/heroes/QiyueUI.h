#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen QiyueUI (EUILogicType 42). The frame part only: the screen's own
// set-up comes with its subsystem.
class QiyueUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static QiyueUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
