#pragma once

#include "ui/UIScreen.h"

// The logic of the screen ChengJiuUI (EUILogicType 26). The frame part only: the screen's own
// set-up comes with its subsystem.
class ChengJiuUI : public UIScreen<ChengJiuUI, EUILogicType::ChengJiuUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
};
