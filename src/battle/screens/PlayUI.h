#pragma once

#include "ui/UIScreen.h"

// The logic of the screen PlayUI (EUILogicType 35). The frame part only: the screen's own
// set-up comes with its subsystem.
class PlayUI : public UIScreen<PlayUI, EUILogicType::PlayUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
  // A tab page of the main screen: shown and hidden in place.
  void Show() override;
  void Hide() override;
};
