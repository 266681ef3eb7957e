#pragma once

#include <array>
#include <string_view>

#include "data/save/CardRules.h"
#include "ui/UIScreen.h"

// The card list (EUILogicType 19): every card and item the player holds, by quality and count
// (the player's list keeps that order). Seven quick taps on the caption give a one-time reward
// of 200 diamonds, saved at once.
class CardUI : public UIScreen<CardUI, EUILogicType::CardUI> {
 public:
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kHelp = "B/info/Sprite1/Button";
  static constexpr std::string_view kItem = "info/item";
  static constexpr std::string_view kItemName = "info/item/name";
  static constexpr std::string_view kItemNum = "info/item/num";
  static constexpr std::string_view kItemTexture = "info/item/Texture";
  static constexpr std::string_view kItemQuality = "info/item/Texture/quality";
  static constexpr std::string_view kItemFrame = "info/item/Texture/Sprite";
  static constexpr std::string_view kGrid = "info/ScrollView/Grid";
  static constexpr std::string_view kCaption = "info/Label";
  static constexpr std::string_view kDiamondIcon = "info/diamond";
  static constexpr std::array kWidgets = {kClose,       kHelp,        kItem,       kItemName, kItemNum,    kItemTexture,
                                          kItemQuality, kItemFrame,   kGrid,       kCaption,  kDiamondIcon};
  // The preference that holds 1 once the hidden reward is taken.
  static constexpr std::string_view kRewardKey = "cardcaidan";

  // The list order: -1 when a goes first, 1 when b does, 0 for a tie.
  static int sortList(const CardData& a, const CardData& b) { return CardRules::sortList(a, b); }

  void Awake(UIBehaviourBase* ui) override;
  // A tap on the caption at `now` (scaled seconds).
  void CaptionTap(float now);

  int clickindex = 0;
  float clicktime = -1000.0f;
};
