#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The free gift (EUILogicType 48): one tap opens it for gold, bones or diamonds by one roll, sets
// the next gift's time, saves, and the screen closes a second later.
class OpenGiftUI : public UIScreen<OpenGiftUI, EUILogicType::OpenGiftUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kGift = "gift";
  // The gift drops from (0, 700, 0) to its resting place above the tip in this time.
  static constexpr float kDropSeconds = 0.5f;
  static constexpr engine::Vector3 kGiftRest{0, 60, 0};
  static constexpr std::string_view kTip = "tip";
  // The currency collect component, with the icon children "gold", "gutou" and "diamond".
  static constexpr std::string_view kFlyer = "flyer";
  static constexpr std::array kWidgets = {kGift, kTip, kFlyer};

  // What a roll of 0 to 100 gives.
  struct Reward {
    int gold = 0, bones = 0, diamonds = 0;
    int textId = 0;           // the currency's name
    std::string amountText;   // "+1000"
    std::string icon;         // the flyer's icon child
    int icons = 0;
    std::string target;       // the main screen's button the icons fly to
  };
  // Below 40: 1000 gold; 40 to 79: 300 bones; 80 and above: 20 diamonds.
  static Reward RewardFor(int roll);

  bool bopen = false;
  void Awake(UIBehaviourBase* ui) override;
  void OpenGift(engine::GameObject* go);
};
