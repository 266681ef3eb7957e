#pragma once

#include <vector>

#include "data/config/GameConfig_types.h"
#include "data/config/ItemPools.h"
#include "data/save/RewardItem.h"

class GameData;

// The box draws: what a treasure box holds, drawn on the game's random source (BattleFuncion),
// and its payment and grant. Widget-free; the box opening screen runs Pay, Draw and Grant in its
// set-up, before the reveal.
//
// Boxes are items 1000, 1001, 1002, opened with the keys 1003, 1004, 1005 (box id + 3). A draw
// whose pool is empty (no card of the kind, no hero left) gives nothing and logs an error; the
// table load refuses item tables that leave a box pool empty, so that only happens with bad data.
class BoxDraw {
 public:
  static constexpr int kBox1 = 1000, kBox2 = 1001, kBox3 = 1002;
  static constexpr int kKeyOffset = 3;
  static constexpr int kDiamondBoxPrice = 300;
  // The one-time card of box 1001 and the preference that records it was given.
  static constexpr int kOneTimeCard = 87;
  static constexpr const char* kOneTimePref = "box1001_1";
  // The party card that adds one mixed draw to every box.
  static constexpr int kExtraDrawCard = 99;
  // The pack hero, never drawn.
  static constexpr int kPackHero = 8;

  // How a box is paid: diamonds (the diamond box), a rewarded video, or the box and its key.
  struct Mode {
    int boxid = kBox1;
    bool movie = false;
    bool diamond = false;
  };

  BoxDraw(const std::vector<ItemConfig>& items, GameData& data);

  // One card: 1 a common draw (equipment of quality 2 or less); any other type a rare draw (one
  // roll r: r <= 69 quality-3 equipment, 70-87 a slot card, 88 and above a party card). 0 when
  // the pool is empty.
  int GetCard(int type);
  // A mixed draw: one roll; below 20 a rare draw, else a common draw.
  int GetCard();
  // What a hero draw chooses from: one of `candidates` (every hero the player does not own, never
  // hero 8, in id order) at even odds; while 4 to 7 heroes are owned and neither of 12 and 13 (else
  // neither of 15 and 16) is, a roll of 39 or less (40 in 101) gives one of that `favoured` pair
  // instead, at even odds.
  struct HeroChoice {
    std::vector<int> candidates;
    std::vector<int> favoured;  // the pair, or empty: no bias
  };
  HeroChoice HeroChoices() const;
  // A hero drawn from HeroChoices(): the pick among the candidates, then (with a bias) the roll
  // and the pick in the pair. 0 when every drawable hero is owned.
  int GetHeroID();
  // Whether the item counts as a "better" card for the pity rules.
  bool IsBetter(int itemId) const;

  // The rewards of the box, in order (heroes, cards, diamonds, then the extra draw of party card
  // 99). Read after the payment; changes goldboxOpenTimes as the draw goes. The preference of
  // card 87 is left to MarkOneTimeCardGiven, after the grant is saved.
  std::vector<RewardItem> Draw(const Mode& mode);
  // Sets the preference of card 87 when this draw gave it. Called once the rewards are granted
  // and saved, so a stop between the writes never loses the card.
  void MarkOneTimeCardGiven();
  bool OneTimeCardDrawn() const { return oneTimeCardDrawn_; }

  // Takes the box's price: 300 diamonds, the video box's cool-down start, or one box and its key.
  // The callers have checked that the player can pay.
  static void Pay(GameData& data, const Mode& mode);
  // Adds every reward to the player (heroes, one of each item, diamonds). Does not save.
  static void Grant(GameData& data, const std::vector<RewardItem>& rewards);
  // The video box index of a box (1 for 1001, 2 for 1002; 0 for any other).
  static int MovieIndex(int boxid);

 private:
  int Uniform(ItemPools::Pool pool);
  void AddCard(std::vector<RewardItem>& rewards, int id) const;
  bool OwnsEveryDrawableHero() const;
  std::vector<RewardItem> DiamondBox();
  std::vector<RewardItem> GoldBox();
  std::vector<RewardItem> SilverBox();
  std::vector<RewardItem> BronzeBox();
  bool WearsExtraDrawCard() const;

  const std::vector<ItemConfig>& items_;
  GameData& data_;
  bool oneTimeCardDrawn_ = false;
};
