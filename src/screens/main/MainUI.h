#pragma once

#include "ui/UILogicBase.h"

// The main screen's logic (EUILogicType 2), frame part: opening, the focus-loss hook and the
// overrides the main screen keeps. Its five tabs, counters and start-up gate come with the main
// screen's own issue.
class MainUI : public UILogicBase {
 public:
  // Made on the first read, never destroyed.
  static MainUI& Instance();

  // Asks the screen manager for the main screen. Called at the end of start-up.
  void Open();
  // The application lost focus: no effect (it only tests whether the screen is built).
  void Onpause();

  void Awake(UIBehaviourBase* ui) override;
  // Does not run the base version; the weak bindings read as "not built" all the same.
  void Destroy() override;
  void CloseUI() override;
};
