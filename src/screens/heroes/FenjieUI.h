#pragma once

#include <array>
#include <string_view>

#include "data/save/CardRules.h"
#include "ui/UIScreen.h"

// The bulk decompose (EUILogicType 59): every free equipment card of the chosen qualities (1 to
// 4; 1 and 2 at first) turns into refining stones at once.
class FenjieUI : public UIScreen<FenjieUI, EUILogicType::FenjieUI> {
 public:
  static constexpr std::string_view kCancel = "ButtonCancle/Button";
  static constexpr std::string_view kConfirm = "ButtonConfim/Button";
  static constexpr std::string_view kGrid = "Grid";
  static constexpr std::string_view kToggle1 = "Grid/1";
  static constexpr std::string_view kToggle2 = "Grid/2";
  static constexpr std::string_view kToggle3 = "Grid/3";
  static constexpr std::string_view kToggle4 = "Grid/4";
  static constexpr std::string_view kCheck1 = "Grid/1/Sprite";
  static constexpr std::string_view kCheck2 = "Grid/2/Sprite";
  static constexpr std::string_view kCheck3 = "Grid/3/Sprite";
  static constexpr std::string_view kCheck4 = "Grid/4/Sprite";
  static constexpr std::string_view kNum = "get/num";
  static constexpr std::array kWidgets = {kCancel, kConfirm, kGrid,   kToggle1, kToggle2, kToggle3,
                                          kToggle4, kCheck1, kCheck2, kCheck3,  kCheck4,  kNum};

  int GeNum = 0;

  void Awake(UIBehaviourBase* ui) override;
  // The qualities whose check mark shows.
  CardRules::QualityChoice Chosen() const;
  void UpdateNum();
  void ItemClick(engine::GameObject* go);
  void OK(engine::GameObject* go);
};
