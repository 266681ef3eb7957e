#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/config/GameConfig_types.h"
#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The event shop (EUILogicType 22), a pause of an adventure run that the battle opens: four
// different cards, the first for a rewarded video, the others for 30 diamonds each. Closing it
// saves and hands the run back to the battle (Battlelogic::EventBack).
class ShopUI : public UIScreen<ShopUI, EUILogicType::ShopUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kInfo = "info";
  static constexpr std::string_view kDiamonds = "info/diamond/Label";
  static constexpr std::string_view kItem = "info/item";
  static constexpr std::string_view kItemCard = "info/item/card";
  static constexpr std::string_view kItemCardLabel = "info/item/card/Label";
  static constexpr std::string_view kItemCardSprite = "info/item/card/Sprite";
  static constexpr std::string_view kItemDesc = "info/item/desc";
  static constexpr std::string_view kItemStar = "info/item/star";
  static constexpr std::string_view kItemVideo = "info/item/Sprite1";
  static constexpr std::string_view kItemVideoButton = "info/item/Sprite1/Button";
  static constexpr std::string_view kItemPrice = "info/item/Sprite2";
  static constexpr std::string_view kItemPriceButton = "info/item/Sprite2/Button";
  static constexpr std::string_view kItemPriceLabel = "info/item/Sprite2/Button/Label";
  static constexpr std::string_view kItemHave = "info/item/haveLabel";
  static constexpr std::string_view kGrid = "info/Grid";
  static constexpr std::array kWidgets = {kClose,       kInfo,          kDiamonds,         kItem,         kItemCard,
                                          kItemCardLabel, kItemCardSprite, kItemDesc,      kItemStar,     kItemVideo,
                                          kItemVideoButton, kItemPrice,  kItemPriceButton, kItemPriceLabel, kItemHave,
                                          kGrid};

  static constexpr int kSlots = 4;
  static constexpr int kPrice = 30;

  std::array<int, kSlots> iID{};
  std::array<int, kSlots> iNum{};
  std::array<int, kSlots> iPrice{};
  // How many slots the draw filled (fewer than four when the item table offers fewer cards).
  int offered = 0;
  // The slots already granted (bought or watched).
  std::array<bool, kSlots> granted{};

  // Up to four distinct cards drawn from the event shop's candidates in table order, one
  // GetRandom(0, n - 1) over the n candidates left per slot; fewer when fewer candidates exist.
  static std::vector<int> DrawOffers(const std::vector<ItemConfig>& items);

  void Awake(UIBehaviourBase* ui) override;
  // Slot 0's video button, its reward and the price buttons of slots 1 to 3.
  void movieClick(engine::GameObject* go);
  void ADBack();
  void itemClick(engine::GameObject* go);
  void Close(engine::GameObject* go);

 private:
  engine::GameObject* Entry(int slot) const;
  void MarkHave(int slot);
  bool closing_ = false;
};
