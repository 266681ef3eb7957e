#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/save/CardData.h"
#include "data/save/HeroData.h"
#include "ui/UIScreen.h"

// The detail of one card (EUILogicType 38): name, description, type, level, stars and
// professions, with its actions: unequip, decompose into refining stones and level up for stones
// and gold (CardRules). Opened from a hero's or the party's filled card slot or from the bag; a
// trial hero's card shows read-only, looked up in the trial's list.
class CardInfoUI : public UIScreen<CardInfoUI, EUILogicType::CardInfoUI> {
 public:
  static constexpr std::string_view kBg = "bg";
  static constexpr std::string_view kInfo = "info";
  static constexpr std::string_view kCard = "info/card";
  static constexpr std::string_view kName = "info/card/name";
  static constexpr std::string_view kDesc = "info/att/Label";
  static constexpr std::string_view kIcon = "info/card/Sprite";
  static constexpr std::string_view kType = "info/card/type";
  static constexpr std::string_view kLevel = "info/card/up";
  static constexpr std::string_view kStars = "info/card/Grid";
  static constexpr std::string_view kStar1 = "info/card/Grid/1";
  static constexpr std::string_view kStar2 = "info/card/Grid/2";
  static constexpr std::string_view kStar3 = "info/card/Grid/3";
  static constexpr std::string_view kLimit = "info/card/limit";
  static constexpr std::string_view kButtons = "info/btnGrid";
  static constexpr std::string_view kOff = "info/btnGrid/off";
  static constexpr std::string_view kFenjie = "info/btnGrid/fenjie";
  static constexpr std::string_view kFenjieNum = "info/btnGrid/fenjie/num";
  static constexpr std::string_view kUp = "info/btnGrid/up";
  static constexpr std::string_view kUse = "info/btnGrid/up/use";
  static constexpr std::string_view kUseGold = "info/btnGrid/up/use/gold";
  static constexpr std::string_view kUseItem = "info/btnGrid/up/use/item";
  static constexpr std::array kWidgets = {kBg,    kInfo,  kCard,  kName,    kDesc,      kIcon,  kType,
                                          kLevel, kStars, kStar1, kStar2,   kStar3,     kLimit, kButtons,
                                          kOff,   kFenjie, kFenjieNum, kUp, kUse,       kUseGold, kUseItem};

  static constexpr float kCloseSeconds = 0.2f;
  // Gold per card level by card quality 0 to 3.
  std::array<int, 4> usegold = {500, 500, 800, 1000};

  int CardUID = 0;
  std::shared_ptr<HeroData> herodata;
  std::shared_ptr<CardData> cdata;

  using UILogicBase::Open;
  // Stores the card's UID and the hero whose slot holds it (nothing for a party card or a card
  // from the bag), then opens the screen.
  void Open(int uid, std::shared_ptr<HeroData> hdata);
  // A card from the bag: on no hero.
  void OpenFor(int uid) override { Open(uid, nullptr); }
  void Awake(UIBehaviourBase* ui) override;
  // The level-up cost labels and the decompose amount.
  void UpdateUse();
  // The detail shrinks away, then closes.
  void close(engine::GameObject* go);
  void UpClick(engine::GameObject* go);
  void FenjieClick(engine::GameObject* go);
  void OffClick(engine::GameObject* go);

 private:
  void ShowLevel();
  bool closing_ = false;
};
