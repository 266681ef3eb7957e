#pragma once

#include "ui/UIScreen.h"

// The logic of the screen CardUI (EUILogicType 19). The frame part only: the screen's own
// set-up comes with its subsystem.
class CardUI : public UIScreen<CardUI, EUILogicType::CardUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
};
