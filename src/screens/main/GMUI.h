#pragma once

#include <array>
#include <string_view>

#include "ui/UIScreen.h"

// A developer panel on the tip layer (EUILogicType 4): "BtnOpenGM" shows the inner panel "UI",
// "UI/closebtn" hides it, "UI/item/Button" does nothing. No flow of the game opens it.
class GMUI : public UIScreen<GMUI, EUILogicType::GMUI> {
 public:
  static constexpr std::string_view kOpen = "BtnOpenGM";
  static constexpr std::string_view kPanel = "UI";
  static constexpr std::string_view kClose = "UI/closebtn";
  static constexpr std::string_view kItem = "UI/item/Button";
  static constexpr std::array kWidgets = {kOpen, kPanel, kClose, kItem};

  void Awake(UIBehaviourBase* ui) override;
};
