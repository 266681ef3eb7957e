#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen ChengJiuUI (EUILogicType 26). The frame part only: the screen's own
// set-up comes with its subsystem.
class ChengJiuUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static ChengJiuUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
};
