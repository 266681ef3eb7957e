#pragma once

#include "ui/UIScreen.h"

// The logic of the screen PackageUI (EUILogicType 36). The frame part only: the screen's own
// set-up comes with its subsystem.
class PackageUI : public UIScreen<PackageUI, EUILogicType::PackageUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;
  // A tab page of the main screen: shown and hidden in place.
  void Show() override;
  void Hide() override;
};
