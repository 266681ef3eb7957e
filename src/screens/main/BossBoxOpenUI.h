#pragma once

#include "ui/UIScreen.h"

// An empty boss box screen (EUILogicType 20): its set-up is the base's alone. No flow of the
// game opens it.
class BossBoxOpenUI : public UIScreen<BossBoxOpenUI, EUILogicType::BossBoxOpenUI> {
 public:
  // Cleared by Open, read by nothing.
  bool bopen = false;

  // Clears bopen and opens the screen.
  void Open() override;
  void Awake(UIBehaviourBase* ui) override;
};
