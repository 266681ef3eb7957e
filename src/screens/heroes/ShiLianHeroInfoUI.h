#pragma once

#include "ui/UIScreen.h"

// The logic of the screen ShiLianHeroInfoUI (EUILogicType 58). The frame part only: the screen's own
// set-up comes with its subsystem.
class ShiLianHeroInfoUI : public UIScreen<ShiLianHeroInfoUI, EUILogicType::ShiLianHeroInfoUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
};
