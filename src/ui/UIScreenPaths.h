#pragma once

#include <string>
#include <vector>

// The screens whose templates the game ships, each with the widget paths its code looks up below
// the screen root: read from the screen table (the rows marked Shipped and their logics'
// kWidgets). Every entry is declared to the built-in store's requirements when the game is
// linked, so a missing template or node fails the asset lint.
struct UIScreenPaths {
  std::string screen;              // the EUILogicType member's name
  std::vector<std::string> nodes;  // child paths relative to the screen root

  static const std::vector<UIScreenPaths>& All();
  // "BuildResData/ResUI/UIPKG/<screen>_uipkg".
  static std::string TemplatePath(const std::string& screen);
  // Declares every screen and node to engine::AssetRequirements. Idempotent.
  static void Declare();
};
