#pragma once

#include "ui/UIScreen.h"

// The logic of the screen CardInfoUI (EUILogicType 38). The frame part only: the screen's own
// set-up comes with its subsystem.
class CardInfoUI : public UIScreen<CardInfoUI, EUILogicType::CardInfoUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
