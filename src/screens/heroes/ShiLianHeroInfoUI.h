#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen ShiLianHeroInfoUI (EUILogicType 58). The frame part only: the screen's own
// set-up comes with its subsystem.
class ShiLianHeroInfoUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static ShiLianHeroInfoUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
};
