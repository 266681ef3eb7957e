#pragma once

#include "ui/UIScreen.h"

// The busy indicator (EUILogicType 14, screen layer): created by the first Show, then only
// activated and deactivated; a close by the screen manager only hides it.
class WaitLoadingUI : public UIScreen<WaitLoadingUI, EUILogicType::WaitLoadingUI> {
 public:
  // Whether the indicator is wanted.
  bool bshow = true;

  void Show() override;
  void Hide() override;
  void Awake(UIBehaviourBase* ui) override;
};
