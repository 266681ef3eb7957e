#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/save/RewardData.h"
#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The reward pop-up (EUILogicType 43): the celebration of the first-purchase pack (paid
// variant), and a list form of currency rewards that no flow of the game opens.
class GetItemPopUI : public UIScreen<GetItemPopUI, EUILogicType::GetItemPopUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kBg = "bg";
  static constexpr std::string_view kInfo = "info";
  static constexpr std::string_view kBuy1 = "info/buy1";
  static constexpr std::string_view kCardItem = "info/carditem";
  static constexpr std::string_view kCardBox = "info/carditem/box";
  static constexpr std::string_view kCardTexture = "info/carditem/Texture";
  static constexpr std::string_view kCardGold = "info/carditem/gold";
  static constexpr std::string_view kCardGoldSprite = "info/carditem/gold/sprite";
  static constexpr std::string_view kGrid = "info/Grid";
  static constexpr std::array kWidgets = {kBg, kInfo, kBuy1, kCardItem, kCardBox, kCardTexture, kCardGold, kCardGoldSprite, kGrid};

  std::vector<::RewardData> RewardData;
  bool bbuy1 = false;

  // The currency sprite of a list entry of type 1 (id 1 gold, 2 diamonds, 3 bones) and the scale
  // of its "gold" group; "" for any other id.
  struct CurrencyIcon {
    std::string sprite;
    float scale = 1;
  };
  static CurrencyIcon IconFor(int id);

  void OpenBuy1();
  using UILogicBase::Open;
  void Open(const std::vector<::RewardData>& rewards);
  void Awake(UIBehaviourBase* ui) override;
  void Close(engine::GameObject* go);

 private:
  bool closing_ = false;
};
