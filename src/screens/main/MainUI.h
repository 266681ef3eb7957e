#pragma once

#include "ui/UIScreen.h"

// The main screen's logic (EUILogicType 2), frame part: opening, the focus-loss hook and the
// overrides the main screen keeps. Its five tabs, counters and start-up gate come with the main
// screen's own issue.
class MainUI : public UIScreen<MainUI, EUILogicType::MainUI> {
 public:
  // The application lost focus: no effect (it only tests whether the screen is built).
  void Onpause();

  void Awake(UIBehaviourBase* ui) override;
  // Does not run the base version; the weak bindings read as "not built" all the same.
  void Destroy() override;
  void CloseUI() override;
};
