#pragma once

// Stand-in for the main screen's logic (its own issue replaces this file): the two operations
// start-up and the root object call.
class MainUI {
 public:
  // Created on the first read.
  static MainUI& Instance();
  // Asks the screen manager for the main screen.
  void Open();
  // The application lost focus: no effect.
  void Onpause() {}
};
