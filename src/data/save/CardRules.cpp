/*
 * Prices, sorts and changes cards for the card screens, working on the player data passed in.
 * CostsFor sets the price for both LevelUp and Decompose, and InBulk picks the cards for both the
 * sum and the removal of the bulk decompose, so the stones granted match the cards removed. A
 * card's bEquip mark and the slot holding its UID belong together, which is why Unequip handles
 * both and decomposing passes over marked cards. TapReward alone keeps state between calls.
 */
#include "data/save/CardRules.h"

#include <algorithm>

#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"

namespace CardRules {

int TypeOf(const CardData& card) { return card.Config ? card.Config->Type : 0; }
int QualityOf(const CardData& card) { return card.Config ? card.Config->Quality : 0; }

Costs CostsFor(const CardData& card) {
  const int level = card.Level;
  if (TypeOf(card) != kEquipmentCard) return {level * 15, level * 1000, 15};
  const int q = QualityOf(card);
  // Only the gold lookup uses the held quality. Equipment of quality 4 at level 2 costs 2 x 4 x 5
  // = 40 stones and 2 x 1000 = 2000 gold, and decomposes into 20.
  const int goldQuality = std::clamp(q, 0, static_cast<int>(kUseGold.size()) - 1);
  return {level * q * 5, level * kUseGold[static_cast<size_t>(goldQuality)], q * 5};
}

LevelUpResult LevelUp(GameData& data, CardData& card) {
  if (card.Level >= kTopLevel) return LevelUpResult::TopLevel;
  const Costs costs = CostsFor(card);
  if (data.GetItemNum(kStoneItem) < costs.stones) return LevelUpResult::Stones;
  if (data.GetGold() < costs.gold) return LevelUpResult::Gold;
  data.UseGold(costs.gold);
  // ChangeItemNum takes the amount to remove, so the cost is passed as a positive number.
  data.ChangeItemNum(kStoneItem, costs.stones);
  card.Level += 1;
  return LevelUpResult::Done;
}

int Decompose(GameData& data, int uid) {
  std::shared_ptr<CardData> card = data.GetItemData(uid);
  if (!card || card->bEquip) return -1;
  const int stones = CostsFor(*card).decompose;
  data.AddItem(kStoneItem, stones);
  data.RemoveItemByUID(uid, 1);
  return stones;
}

namespace {
// Empties the first slot holding the UID and returns its index, or -1 when none does; 0 marks an
// empty slot.
int ClearFirst(std::array<int, 5>& slots, int uid) {
  auto it = std::find(slots.begin(), slots.end(), uid);
  if (it == slots.end()) return -1;
  *it = 0;
  return static_cast<int>(it - slots.begin());
}
}  // namespace

int Unequip(GameData& data, HeroData* hero, int uid) {
  std::shared_ptr<CardData> card = data.GetItemData(uid);
  if (hero != nullptr) {
    const int slot = ClearFirst(hero->EquipCardUID, uid);
    // The mark stays when this hero does not hold the card, since another slot still may.
    if (slot >= 0 && card) card->bEquip = false;
    return slot;
  }
  int cleared = ClearFirst(data.TeamEquipCardUIDs, uid);
  if (cleared >= 0) {
    // Moves party slots 0 to 4 to 5 to 9, so the caller can tell them from a hero's slots.
    cleared += 5;
  } else {
    for (const std::shared_ptr<HeroData>& owner : data.HeroDataList) {
      if (owner && (cleared = ClearFirst(owner->EquipCardUID, uid)) >= 0) break;
    }
  }
  if (card) card->bEquip = false;
  return cleared;
}

DetailButtons DetailFor(const CardData& card, bool trial) {
  DetailButtons buttons;
  if (trial) {
    buttons.grid = false;
    return buttons;
  }
  const bool equipment = TypeOf(card) == kEquipmentCard;
  buttons.off = card.bEquip;
  buttons.fenjie = !card.bEquip;
  buttons.up = equipment;
  buttons.centred = !equipment;
  // At the top level the cost panel goes while the level-up button stays.
  buttons.costPanel = equipment && card.Level < kTopLevel;
  return buttons;
}

int sortList(const CardData& a, const CardData& b) {
  const int qa = QualityOf(a);
  const int qb = QualityOf(b);
  if (qa != qb) return qa > qb ? -1 : 1;
  const int na = a.GetNum();
  const int nb = b.GetNum();
  if (na != nb) return na > nb ? -1 : 1;
  return 0;
}

void SortList(std::vector<std::shared_ptr<CardData>>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const std::shared_ptr<CardData>& a, const std::shared_ptr<CardData>& b) {
                     // Missing entries go last, and two of them compare equal, as the sort's
                     // ordering requires.
                     if (!a || !b) return static_cast<bool>(a) && !b;
                     return sortList(*a, *b) < 0;
                   });
}

bool InBulk(const CardData& card, const QualityChoice& chosen) {
  if (card.bEquip || TypeOf(card) != kEquipmentCard) return false;
  const int q = QualityOf(card);
  // Qualities 1 to 4 use entries 0 to 3; a quality outside that range is not taken.
  return q >= 1 && q <= static_cast<int>(chosen.size()) && chosen[static_cast<size_t>(q - 1)];
}

int BulkStones(const std::vector<std::shared_ptr<CardData>>& list, const QualityChoice& chosen) {
  int stones = 0;
  for (const std::shared_ptr<CardData>& card : list) {
    // The same yield as the decompose cost of equipment in CostsFor; the two must change together.
    if (card && InBulk(*card, chosen)) stones += QualityOf(*card) * 5;
  }
  return stones;
}

int BulkDecompose(GameData& data, const QualityChoice& chosen) {
  // Summed before the erase, while the cards are still in the list.
  const int stones = BulkStones(data.CardList, chosen);
  std::erase_if(data.CardList,
                [&chosen](const std::shared_ptr<CardData>& card) { return card && InBulk(*card, chosen); });
  if (stones > 0) data.AddItem(kStoneItem, stones);
  return stones;
}

bool TapReward::Tap(float now, bool taken) {
  bool reward = false;
  // The first tap only sets the time, so six more, each under 0.5 seconds after the one before,
  // earn the reward on the seventh. A slower tap starts the count again.
  if (now - clicktime < kQuickTap) {
    ++clickindex;
    if (clickindex >= kTapsNeeded && !taken) {
      clickindex = 0;
      reward = true;
    }
  } else {
    clickindex = 0;
  }
  clicktime = now;
  return reward;
}

std::vector<int> BookHeroOrder(const GameData& data) {
  std::vector<int> order;
  for (const std::shared_ptr<HeroData>& hero : data.HeroDataList) {
    if (hero) order.push_back(hero->ID);
  }
  for (int id = 1; id <= GameData::AllHeroNum; ++id) {
    if (!data.BHaveHero(id)) order.push_back(id);
  }
  return order;
}

std::vector<const ItemConfig*> BookCards(const ItemConfigTable& table) {
  std::vector<const ItemConfig*> cards;
  for (const ItemConfig& item : table.Data) {
    // The pointers refer into the table and hold only as long as its Data stays unchanged.
    if (item.Type > kEquipmentCard) cards.push_back(&item);
  }
  return cards;
}

int ContractDamage(int hp, int maxHp) {
  int d = static_cast<int>(static_cast<float>(maxHp) * 0.3f);
  // With a maximum of 100 the cost is 30; at 20 hit points it is 19, and at 0 the result is held
  // to 0.
  if (hp <= d) d = hp - 1;
  return std::max(d, 0);
}

}  // namespace CardRules
