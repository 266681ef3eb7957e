#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/config/GameConfig_types.h"

class CardData;
class GameData;
class HeroData;

// The rules of the card screens, free of widgets: level-up and decompose costs, the detail's
// buttons per card state, the card list's order, the bulk decompose, the hidden tap reward of the
// card list and the collection book's order.
namespace CardRules {

inline constexpr int kStoneItem = 2000;  // refining stone
inline constexpr int kEquipmentCard = 3;
inline constexpr int kSlotCard = 4;
inline constexpr int kPartyCard = 5;
inline constexpr int kTopLevel = 5;
// Gold per card level of an equipment card, by quality 0 to 3.
inline constexpr std::array<int, 4> kUseGold = {500, 500, 800, 1000};

// The item type and quality of a card; 0 for a card without an item record.
int TypeOf(const CardData& card);
int QualityOf(const CardData& card);

struct Costs {
  int stones = 0;     // refining stones to level up
  int gold = 0;       // gold to level up
  int decompose = 0;  // stones the decompose gives
};
// The costs of a card at its level. An equipment card's quality is held to 0..3 for its gold.
Costs CostsFor(const CardData& card);

enum class LevelUpResult { Done, TopLevel, Stones, Gold };
// Checks in this order: top level, stones, gold; on Done takes the gold and the stones and raises
// the level by one. A refusal changes nothing.
LevelUpResult LevelUp(GameData& data, CardData& card);

// Decomposes one free card into refining stones: the stones granted, or -1 (nothing changed)
// for an equipped card or a UID the player does not hold.
int Decompose(GameData& data, int uid);

// Takes an equipped card off the slot that holds it: the hero's five slots when `hero` is given
// (nothing changes when none holds it), else the party's card slots, and when none of those holds
// it either the slot of the owned hero that does, so that a card is never free while a slot holds
// it. Returns the hero slot cleared (0 to 4), 5 + index for a party slot, -1 when nothing was held
// (the stale mark is cleared then, unless `hero` was given).
int Unequip(GameData& data, HeroData* hero, int uid);

// Which of the detail's buttons show for a card (a trial card shows none).
struct DetailButtons {
  bool grid = true;        // the button row itself
  bool off = false;        // unequip
  bool fenjie = false;     // decompose
  bool up = false;         // level up
  bool centred = false;    // off and fenjie moved to the centre (no level-up button)
  bool costPanel = false;  // the level-up cost panel
};
DetailButtons DetailFor(const CardData& card, bool trial);

// The card list's order: higher quality first, then the higher count; -1, 0 (a tie) or 1.
int sortList(const CardData& a, const CardData& b);
// Sorts by sortList, keeping ties in their present order, so that the same list always sorts to
// the same saved order.
void SortList(std::vector<std::shared_ptr<CardData>>& list);

// The bulk decompose's choice of qualities 1 to 4; by default 1 and 2.
using QualityChoice = std::array<bool, 4>;
inline constexpr QualityChoice kDefaultChoice = {true, true, false, false};
// Whether a card goes in the bulk decompose of that choice: free, equipment, a chosen quality.
bool InBulk(const CardData& card, const QualityChoice& chosen);
// The stones the choice yields (GeNum).
int BulkStones(const std::vector<std::shared_ptr<CardData>>& list, const QualityChoice& chosen);
// Removes the chosen cards and grants their stones; returns the stones granted.
int BulkDecompose(GameData& data, const QualityChoice& chosen);

// The hidden reward behind quick taps on the card list's caption.
struct TapReward {
  static constexpr float kQuickTap = 0.5f;
  static constexpr int kTapsNeeded = 6;  // quick taps after the first
  int clickindex = 0;
  float clicktime = -1000.0f;
  // A tap at `now` (scaled seconds); true when it earns the reward (`taken`: already given).
  bool Tap(float now, bool taken);
};
inline constexpr int kTapRewardDiamonds = 200;

// The book's hero tab: the owned heroes in the order of the player's list, then the ids 1 to
// GameData::AllHeroNum not owned, rising.
std::vector<int> BookHeroOrder(const GameData& data);
// The book's card tab: the item records of type above 3, in the table's order.
std::vector<const ItemConfig*> BookCards(const ItemConfigTable& table);

// The contract's cost to a living hero: 30 % of its maximum hit points, leaving at least one.
int ContractDamage(int hp, int maxHp);

}  // namespace CardRules
