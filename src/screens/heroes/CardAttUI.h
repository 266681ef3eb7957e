#pragma once

#include <array>
#include <string_view>

#include "ui/UIScreen.h"

// The card help page (EUILogicType 27): the screen's own text; a tap on the backdrop closes it.
class CardAttUI : public UIScreen<CardAttUI, EUILogicType::CardAttUI> {
 public:
  static constexpr std::string_view kBg = "bg";
  static constexpr std::array kWidgets = {kBg};
  void Awake(UIBehaviourBase* ui) override;
};
