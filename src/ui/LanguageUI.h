#pragma once

#include "ui/UILogicBase.h"

// The logic of the screen LanguageUI (EUILogicType 31). The frame part only: the screen's own
// set-up comes with its subsystem.
class LanguageUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static LanguageUI& Instance();

  // Opens the screen.
  void Open();
  void Awake(UIBehaviourBase* ui) override;
};
