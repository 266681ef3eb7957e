/*
 * Turns random rolls into a box's reward list and settles its payment and grant. Draw picks a box
 * routine from the Mode, and the routine builds its list from GetCard and GetHeroID, which choose
 * from an item pool or from HeroChoices. A pick that fails travels as id 0 and is dropped on its
 * way into the list, so the box comes out shorter instead of holding an empty card. The draws read
 * the hero count and worn cards from the save data, so a Grant between two draws can change the
 * odds of the second.
 */
#include "screens/main/BoxDraw.h"

#include <algorithm>
#include <string>

#include "battle/base/BattleFuncion.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace {

const char* PoolName(ItemPools::Pool pool) {
  switch (pool) {
    case ItemPools::Pool::Common: return "common";
    case ItemPools::Pool::Rare: return "rare";
    case ItemPools::Pool::Slot: return "slot";
    case ItemPools::Pool::Party: return "party";
    case ItemPools::Pool::EventShop: return "event shop";
  }
  return "?";
}

}  // namespace

// Both arguments are kept as references, so the item table and the save data must outlive this
// object.
BoxDraw::BoxDraw(const std::vector<ItemConfig>& items, GameData& data) : items_(items), data_(data) {}

int BoxDraw::Uniform(ItemPools::Pool pool) {
  const std::vector<int> ids = ItemPools::Collect(pool, items_);
  if (ids.empty()) {
    engine::Log::Error(std::string("BoxDraw: the ") + PoolName(pool) + " pool holds no card; the draw gives nothing");
    return 0;
  }
  // The upper bound is size - 1 because GetRandom can return both of its ends; a pool of 5 cards
  // is indexed 0 to 4.
  return ids[static_cast<size_t>(BattleFuncion::GetRandom(0, static_cast<int>(ids.size()) - 1))];
}

int BoxDraw::GetCard(int type) {
  if (type == 1) return Uniform(ItemPools::Pool::Common);
  // The roll runs from 0 to 100, so the three bands hold 70, 18 and 13 of 101 values.
  const int r = BattleFuncion::GetRandomPCT();
  if (r <= 69) return Uniform(ItemPools::Pool::Rare);
  if (r <= 87) return Uniform(ItemPools::Pool::Slot);
  return Uniform(ItemPools::Pool::Party);
}

// A party card needs both rolls to fall right: 20 in 101 for a rare draw, then 13 in 101 within
// it, about 2.5 percent per mixed draw.
int BoxDraw::GetCard() { return BattleFuncion::GetRandomPCT() < 20 ? GetCard(2) : GetCard(1); }

BoxDraw::HeroChoice BoxDraw::HeroChoices() const {
  HeroChoice choice;
  for (int id = 1; id <= GameData::AllHeroNum; ++id) {
    if (id != kPackHero && !data_.BHaveHero(id)) choice.candidates.push_back(id);
  }
  const int owned = static_cast<int>(data_.HeroDataList.size());
  // The early return leaves favoured empty, which GetHeroID reads as no bias.
  if (choice.candidates.empty() || owned < 4 || owned > 7) return choice;
  // Owning either hero of the first pair moves the bias on to the second. With five heroes
  // including 12 but neither 15 nor 16, the favoured pair is 15 and 16.
  if (!data_.BHaveHero(12) && !data_.BHaveHero(13)) {
    choice.favoured = {12, 13};
  } else if (!data_.BHaveHero(15) && !data_.BHaveHero(16)) {
    choice.favoured = {15, 16};
  }
  return choice;
}

int BoxDraw::GetHeroID() {
  const HeroChoice choice = HeroChoices();
  if (choice.candidates.empty()) {
    engine::Log::Error("BoxDraw: every hero is owned; the hero draw gives nothing");
    return 0;
  }
  const int last = static_cast<int>(choice.candidates.size()) - 1;
  // The candidate is rolled before the bias is looked at, so this roll is spent even when the
  // favoured pair then replaces the pick.
  const int pick = choice.candidates[static_cast<size_t>(BattleFuncion::GetRandom(0, last))];
  if (choice.favoured.empty()) return pick;
  // The pair is rolled as a range from front to back, which works because its ids are neighbours;
  // a pair such as 12 and 15 would let 13 and 14 through.
  return BattleFuncion::GetRandomPCT() <= 39 ? BattleFuncion::GetRandom(choice.favoured.front(), choice.favoured.back())
                                             : pick;
}

// An id missing from the table reaches IsLow as null, and that function decides the case. The box
// routines test id > 0 first, so a failed draw does not count as better.
bool BoxDraw::IsBetter(int itemId) const {
  const auto found = std::find_if(items_.begin(), items_.end(), [itemId](const ItemConfig& item) { return item.Id == itemId; });
  return !ItemPools::IsLow(found == items_.end() ? nullptr : &*found);
}

void BoxDraw::AddCard(std::vector<RewardItem>& rewards, int id) const {
  if (id > 0) rewards.emplace_back(2, id);
}

// The hero count alone cannot tell that the draw is exhausted: a player with every hero but the
// pack hero is still one short of AllHeroNum, though GetHeroID has nothing left to give.
bool BoxDraw::OwnsEveryDrawableHero() const {
  for (int id = 1; id <= GameData::AllHeroNum; ++id) {
    if (id != kPackHero && !data_.BHaveHero(id)) return false;
  }
  return true;
}

// Stops at the first match, so a second worn copy of the card adds no further draw. Entries of 0
// or less are skipped as holding no card.
bool BoxDraw::WearsExtraDrawCard() const {
  for (int uid : data_.TeamEquipCardUIDs) {
    if (uid <= 0) continue;
    const std::shared_ptr<CardData> card = data_.GetItemData(uid);
    if (card != nullptr && card->ID == kExtraDrawCard) return true;
  }
  return false;
}

std::vector<RewardItem> BoxDraw::DiamondBox() {
  std::vector<RewardItem> rewards;
  const int r = BattleFuncion::GetRandomPCT();
  const int owned = static_cast<int>(data_.HeroDataList.size());
  // With six heroes or fewer the box gives a hero whatever the roll; from seven on it takes a roll
  // below 70 and a hero left to draw.
  const bool hero = owned <= 6 || (r < 70 && owned < GameData::AllHeroNum && !OwnsEveryDrawableHero());
  if (hero) {
    if (const int id = GetHeroID(); id > 0) rewards.emplace_back(1, id);
    AddCard(rewards, GetCard(1));
    AddCard(rewards, GetCard());
    AddCard(rewards, GetCard(1));
    return rewards;
  }
  std::vector<int> five;
  for (int i = 0; i < 5; ++i) five.push_back(GetCard());
  // Counted before the pity swap and not updated by it. Five low cards therefore leave better at
  // 0, and the box gets two rare draws: the swapped one and the sixth card.
  const int better = static_cast<int>(std::count_if(five.begin(), five.end(), [this](int id) { return id > 0 && IsBetter(id); }));
  if (better == 0) {
    // Pity: the first card makes way for a rare one in second place.
    five.erase(five.begin());
    // After the erase, index 1 is the second place: a b c d e becomes b R c d e, still five cards.
    five.insert(five.begin() + 1, GetCard(2));
    engine::Log::Error("钻石 再保底");
  }
  five.push_back(better < 2 ? GetCard(2) : GetCard());
  for (int id : five) AddCard(rewards, id);
  return rewards;
}

std::vector<RewardItem> BoxDraw::GoldBox() {
  std::vector<RewardItem> rewards;
  int r = BattleFuncion::GetRandomPCT();
  // The first gold box replaces its roll with 1, which passes both hero thresholds below; the hero
  // still depends on the owned count. The counter changes during the draw itself, so a Draw made
  // just to look at the result would use up this first opening.
  if (data_.goldboxOpenTimes == 0) {
    data_.goldboxOpenTimes = 1;
    r = 1;
  }
  const int owned = static_cast<int>(data_.HeroDataList.size());
  // A roll of 18 gives a hero in the free variant and cards in the paid one. Heroes stop once
  // fewer than four are missing from the full count.
  if (r < (GameData::bPay ? 15 : 22) && owned < GameData::AllHeroNum - 3) {
    if (const int id = GetHeroID(); id > 0) rewards.emplace_back(1, id);
    AddCard(rewards, GetCard(1));
    AddCard(rewards, GetCard());
  } else {
    bool allLow = true;
    for (int i = 0; i < 4; ++i) {
      const int id = GetCard();
      allLow = allLow && !(id > 0 && IsBetter(id));
      AddCard(rewards, id);
    }
    // The fifth card is the pity: four cards without a better one turn it into a rare draw. A
    // failed draw counts as low here.
    AddCard(rewards, allLow ? GetCard(2) : GetCard());
  }
  rewards.emplace_back(3, 0, GameData::bPay ? 15 : 30);
  return rewards;
}

std::vector<RewardItem> BoxDraw::SilverBox() {
  std::vector<RewardItem> rewards;
  const int first = GetCard();
  const int second = GetCard();
  AddCard(rewards, first);
  AddCard(rewards, second);
  const bool anyBetter = (first > 0 && IsBetter(first)) || (second > 0 && IsBetter(second));
  if (anyBetter) {
    // The third card depends on the first two: a better one among them makes it a plain mixed
    // draw, otherwise it is the one-time card or, once that was given, a rare draw.
    AddCard(rewards, GetCard());
  } else if (engine::PlayerPrefs::GetInt(kOneTimePref, 0) == 0) {
    AddCard(rewards, kOneTimeCard);
    // Only the flag is set here. The preference stays 0 until MarkOneTimeCardGiven runs, so that
    // call must come before the next silver box is drawn.
    oneTimeCardDrawn_ = true;
  } else {
    AddCard(rewards, GetCard(2));
  }
  rewards.emplace_back(3, 0, 2);
  return rewards;
}

std::vector<RewardItem> BoxDraw::BronzeBox() {
  std::vector<RewardItem> rewards;
  AddCard(rewards, GetCard());
  AddCard(rewards, GetCard(1));
  return rewards;
}

std::vector<RewardItem> BoxDraw::Draw(const Mode& mode) {
  std::vector<RewardItem> rewards;
  // The diamond flag is tested before the box id, because the shop opens the diamond box under the
  // id kBox3, which would otherwise lead to GoldBox.
  if (mode.diamond) {
    rewards = DiamondBox();
  } else if (mode.boxid == kBox3) {
    rewards = GoldBox();
  } else if (mode.boxid == kBox2) {
    rewards = SilverBox();
  } else {
    rewards = BronzeBox();
  }
  if (WearsExtraDrawCard()) AddCard(rewards, GetCard());
  return rewards;
}

int BoxDraw::MovieIndex(int boxid) { return boxid == kBox3 ? 2 : boxid == kBox2 ? 1 : 0; }

void BoxDraw::Pay(GameData& data, const Mode& mode) {
  if (mode.diamond) {
    data.UseDiamond(kDiamondBoxPrice);
  } else if (mode.movie) {
    // MovieIndex gives 0 for a box without a video; anything but 2 is turned into cool-down 1
    // here.
    data.SetMovieBoxCDTime(MovieIndex(mode.boxid) == 2 ? 2 : 1);
  } else {
    data.RemoveItemByID(mode.boxid, 1);
    // The key follows from the box id: box 1002 also takes key 1005.
    data.RemoveItemByID(mode.boxid + kKeyOffset, 1);
  }
}

void BoxDraw::MarkOneTimeCardGiven() {
  // SilverBox tests the preference against 0, so any other value closes the one-time card.
  if (oneTimeCardDrawn_) engine::PlayerPrefs::SetInt(kOneTimePref, 10);
}

// A card reward adds one item whatever its num; num is read for diamonds alone. Rewards of other
// types are passed over.
void BoxDraw::Grant(GameData& data, const std::vector<RewardItem>& rewards) {
  for (const RewardItem& reward : rewards) {
    if (reward.type == 1) {
      data.AddHero(reward.id);
    } else if (reward.type == 2) {
      data.AddItem(reward.id, 1);
    } else if (reward.type == 3) {
      data.AddDiamond(reward.num);
    }
  }
}
