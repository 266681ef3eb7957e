#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen MonsterTipUI (EUILogicType 24). The frame part only: the screen's own
// set-up comes with its subsystem.
class MonsterTipUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static MonsterTipUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
