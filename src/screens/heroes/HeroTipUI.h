#pragma once

#include <array>
#include <string_view>

#include "ui/UIScreen.h"

// A hero tip pop-up (EUILogicType 21): the hero's name, picture and description, which types
// itself out. No flow of the game opens it.
class HeroTipUI : public UIScreen<HeroTipUI, EUILogicType::HeroTipUI> {
 public:
  static constexpr std::string_view kTitle = "title";
  static constexpr std::string_view kBackdrop = "bg";
  static constexpr std::string_view kPicture = "model/Texture";
  static constexpr std::string_view kDesc = "desc";
  static constexpr std::array kWidgets = {kTitle, kBackdrop, kPicture, kDesc};

  int heroid = 0;

  using UILogicBase::Open;
  void Open(int id);
  void Awake(UIBehaviourBase* ui) override;
};
