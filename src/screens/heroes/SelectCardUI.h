#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

class CardData;
class GameData;
class HeroData;

// The card picker (EUILogicType 39): the free cards that fit one empty card slot, of a hero
// (slots 0 to 2 equipment cards, 3 and 4 slot cards) or of the party (party cards). The pick
// goes into the slot and is marked equipped.
class SelectCardUI : public UIScreen<SelectCardUI, EUILogicType::SelectCardUI> {
 public:
  using UILogicBase::Open;

  static constexpr std::string_view kBg = "bg";
  static constexpr std::string_view kInfo = "info";
  static constexpr std::string_view kCardItem = "info/carditem";
  static constexpr std::string_view kCardSprite = "info/carditem/Sprite";
  static constexpr std::string_view kCardUp = "info/carditem/up";
  static constexpr std::string_view kCardStars = "info/carditem/Grid";
  static constexpr std::string_view kCardStar1 = "info/carditem/Grid/1";
  static constexpr std::string_view kCardStar2 = "info/carditem/Grid/2";
  static constexpr std::string_view kCardStar3 = "info/carditem/Grid/3";
  static constexpr std::string_view kCardName = "info/carditem/name";
  static constexpr std::string_view kCardDesc = "info/carditem/desc";
  static constexpr std::string_view kGrid = "info/ScrollView/Grid";
  static constexpr std::string_view kTip = "info/tipLabel";
  static constexpr std::array kWidgets = {kBg,        kInfo,      kCardItem,  kCardSprite, kCardUp,
                                          kCardStars, kCardStar1, kCardStar2, kCardStar3,  kCardName,
                                          kCardDesc,  kGrid,      kTip};

  static constexpr int kEquipmentCard = 3;
  static constexpr int kSlotCard = 4;
  static constexpr int kPartyCard = 5;
  static constexpr float kCloseSeconds = 0.2f;

  // What the cards already in the slots rule out: their ids, and (for a hero) their subtypes.
  struct Exclusions {
    std::vector<int> ids;
    std::vector<int> subtypes;
  };
  static Exclusions ExclusionsFor(const GameData& data, const HeroData* hero);
  // Whether a card may go into slot `equipIndex` of `hero` (nullptr: the party-card slot).
  static bool Eligible(const CardData& card, const HeroData* hero, int equipIndex, const Exclusions& exclusions);
  // Sorts the player's card list (the new order stays), then lists the eligible cards in it.
  static std::vector<std::shared_ptr<CardData>> Candidates(GameData& data, const HeroData* hero, int equipIndex);
  // Puts the card into the slot and marks it equipped, both or neither: false (nothing changes)
  // for a slot index outside 0 to 4, a filled slot, a card that is not owned or already equipped.
  static bool Assign(GameData& data, HeroData* hero, int equipIndex, int uid);

  // Stores the slot (of the hero, or of the party for nullptr) and opens the picker.
  void Open(std::shared_ptr<HeroData> hdata, int index);
  void Awake(UIBehaviourBase* ui) override;
  // A listed card was tapped: into the slot, then the animated close.
  void itemClick(engine::GameObject* item);
  // The panel shrinks away, then the picker closes.
  void close(engine::GameObject* go);

  std::shared_ptr<HeroData> heroData;
  int equipIndex = 0;

 private:
  void ShowCard(engine::GameObject* item, const CardData& card) const;
  bool closing_ = false;
};
