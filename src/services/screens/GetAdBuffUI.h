#pragma once

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The ad buff panel (EUILogicType 23): an offer of a timed boost for a watched video, by
// OpenType: 1 double speed, 2 double gold, 3 hero attack (the rules are AdBuff's). The backdrop
// closes it; the watch button shows a rewarded video whose reward is ADRewardBack. No flow of the
// game opens it yet, and nothing reads the boost clocks.
class GetAdBuffUI : public UIScreen<GetAdBuffUI, EUILogicType::GetAdBuffUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kBackdrop = "bg";
  static constexpr std::string_view kTitle = "titleLabel";
  static constexpr std::string_view kIcons = "info/info";  // + "/" + the icon's name
  static constexpr std::string_view kSpeedIcon = "info/info/sudu";
  static constexpr std::string_view kGoldIcon = "info/info/jinbi";
  static constexpr std::string_view kAttackIcon = "info/info/attack";
  static constexpr std::string_view kValue = "info/info/Label";
  static constexpr std::string_view kWatchButton = "info/btn/Button";
  static constexpr std::string_view kWatchLabel = "info/btn/Button/Label";
  static constexpr std::array kWidgets = {kBackdrop, kTitle,       kIcons,      kSpeedIcon, kGoldIcon,
                                          kAttackIcon, kValue, kWatchButton, kWatchLabel};

  int OpenType = 1;

  // Stores the type and opens the panel.
  // The base's Open() stays callable beside this one.
  using UILogicBase::Open;
  void Open(int type);
  void Awake(UIBehaviourBase* ui) override;
  // The watch button: a rewarded video (AdManager::ShowAd) with ADRewardBack as its reward.
  void MovieClick(engine::GameObject* button);
  // The reward: the type's clock (AdBuff::Grant), the save, and the panel closes. The grant is
  // made also when the panel was closed meanwhile.
  void ADRewardBack();
  void Close(engine::GameObject* button);
};
