#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen SelectHeroUI (EUILogicType 37). The frame part only: the screen's own
// set-up comes with its subsystem.
class SelectHeroUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static SelectHeroUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
