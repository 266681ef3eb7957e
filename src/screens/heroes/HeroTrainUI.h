#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/save/HeroData.h"
#include "data/save/HeroRules.h"
#include "engine/anim/Animator.h"
#include "ui/UIScreen.h"

// The training screen (EUILogicType 55): single points of five attributes of an owned hero for
// gold, each row up to its maximum (HeroRules::Train). Closing it refreshes the detail screen.
class HeroTrainUI : public UIScreen<HeroTrainUI, EUILogicType::HeroTrainUI> {
 public:
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kModelHolder = "info/hero/model/model";
  static constexpr std::string_view kEffect = "info/effect";
  static constexpr std::string_view kRows = "info/Grid";  // + "/" + row 1 to 5, then "/Button", "/Button/Label"
  static constexpr std::string_view kRow1 = "info/Grid/1";
  static constexpr std::string_view kRow1Button = "info/Grid/1/Button";
  static constexpr std::string_view kRow1Price = "info/Grid/1/Button/Label";
  static constexpr std::string_view kRow2 = "info/Grid/2";
  static constexpr std::string_view kRow2Button = "info/Grid/2/Button";
  static constexpr std::string_view kRow2Price = "info/Grid/2/Button/Label";
  static constexpr std::string_view kRow3 = "info/Grid/3";
  static constexpr std::string_view kRow3Button = "info/Grid/3/Button";
  static constexpr std::string_view kRow3Price = "info/Grid/3/Button/Label";
  static constexpr std::string_view kRow4 = "info/Grid/4";
  static constexpr std::string_view kRow4Button = "info/Grid/4/Button";
  static constexpr std::string_view kRow4Price = "info/Grid/4/Button/Label";
  static constexpr std::string_view kRow5 = "info/Grid/5";
  static constexpr std::string_view kRow5Button = "info/Grid/5/Button";
  static constexpr std::string_view kRow5Price = "info/Grid/5/Button/Label";
  static constexpr std::array kWidgets = {kClose,      kModelHolder, kEffect,     kRow1,       kRow1Button, kRow1Price,
                                          kRow2,       kRow2Button,  kRow2Price,  kRow3,       kRow3Button, kRow3Price,
                                          kRow4,       kRow4Button,  kRow4Price,  kRow5,       kRow5Button, kRow5Price};


  // The training tables (the rules' own, fixed for the process).
  const std::array<int, 5> transCost = HeroRules::transCost;
  const std::array<int, 5> transCostAdd = HeroRules::transCostAdd;
  const std::array<int, 5> transMax = HeroRules::transMax;

  int heroid = 0;
  std::shared_ptr<HeroData> hdata;
  engine::Ref<engine::Animator> animator;

  using UILogicBase::Open;
  void Open(int id);
  void Awake(UIBehaviourBase* ui) override;
  void UpdateTrain();
  // One point of the tapped row's training (the row is the button's parent's name, 1 to 5).
  void TrainClick(engine::GameObject* obj);
  // Closes the screen; the detail screen shows the new attributes.
  void Close();
};
