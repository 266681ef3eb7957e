#pragma once

#include <string>
#include <vector>

#include "data/config/GameConfig_types.h"

// The card pools the game draws from, by item record: the box draws (common and rare equipment
// cards, slot cards, party cards) and the event shop's offers. One definition for the draws, the
// table load (which refuses an item table that leaves a box pool empty) and the content check.
namespace ItemPools {

enum class Pool { Common, Rare, Slot, Party, EventShop };

// Type 3 with quality 2 or less.
bool IsCommon(const ItemConfig& item);
// Type 3 with quality exactly 3.
bool IsRare(const ItemConfig& item);
// Type 4.
bool IsSlot(const ItemConfig& item);
// Type 5.
bool IsParty(const ItemConfig& item);
// Type 3 or above, but a type-3 card only from quality 3, and of quality exactly 3 only with an
// odd id.
bool IsEventShop(const ItemConfig& item);
bool InPool(Pool pool, const ItemConfig& item);

// A drawn card is "low" when it is an equipment card (type 3) of quality 2 or less; any other
// card is "better". Nothing (no record) counts as low.
bool IsLow(const ItemConfig* item);

// The ids of the pool's records in table order.
std::vector<int> Collect(Pool pool, const std::vector<ItemConfig>& items);

// The names of the box pools that hold no record ("common", "rare", "slot", "party"): the box
// draws need every one of them.
std::vector<std::string> EmptyBoxPools(const std::vector<ItemConfig>& items);

}  // namespace ItemPools
