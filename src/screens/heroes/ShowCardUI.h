#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/UIScreen.h"

// One card presented by item id (EUILogicType 29): its quality frame, quality word and a collect
// button. No flow of the game opens it.
class ShowCardUI : public UIScreen<ShowCardUI, EUILogicType::ShowCardUI> {
 public:
  static constexpr std::string_view kCard = "info/card";
  static constexpr std::string_view kName = "info/card/name";
  static constexpr std::string_view kNameLabel = "info/card/name/Label";
  static constexpr std::string_view kQuality = "info/card/quality";
  static constexpr std::string_view kQualityFrame = "info/card/quality/Sprite";
  static constexpr std::string_view kWord = "info/card/q";
  static constexpr std::string_view kCollect = "info/shouji";
  static constexpr std::string_view kCollectButton = "info/shouji/Button";
  static constexpr std::array kWidgets = {kCard, kName, kNameLabel, kQuality, kQualityFrame, kWord, kCollect,
                                          kCollectButton};
  // The parameter the collect raises with the hero refresh event.
  static constexpr int kCollectParam = 100000;

  int cardID = 0;

  using UILogicBase::Open;
  void Open(int id);
  void Awake(UIBehaviourBase* ui) override;
  // The quality word in brackets' inner text: 传说, 稀有, 普通 for 3, 2, 1, else "".
  static std::string QualityWord(int quality);
};
