#pragma once

#include "ui/UIScreen.h"

// The logic of the screen CardAttUI (EUILogicType 27). The frame part only: the screen's own
// set-up comes with its subsystem.
class CardAttUI : public UIScreen<CardAttUI, EUILogicType::CardAttUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
