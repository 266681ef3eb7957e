#pragma once

// Stand-in for the toast layer's logic (its own issue replaces this file).
class PopWordUI {
 public:
  static PopWordUI& Instance();
  // Creates the toast layer on the tip layer.
  void Open();
};
