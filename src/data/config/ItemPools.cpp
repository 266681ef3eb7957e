/*
 * Decides from an item's type, quality and id which card pools it belongs to. InPool selects the
 * rule for a pool, and both the id collection and the empty-pool check go through it, so they
 * cannot disagree about a card.
 */
#include "data/config/ItemPools.h"

#include <utility>

namespace ItemPools {

bool IsCommon(const ItemConfig& item) { return item.Type == 3 && item.Quality <= 2; }
bool IsRare(const ItemConfig& item) { return item.Type == 3 && item.Quality == 3; }
bool IsSlot(const ItemConfig& item) { return item.Type == 4; }
bool IsParty(const ItemConfig& item) { return item.Type == 5; }

bool IsEventShop(const ItemConfig& item) {
  if (item.Type < 3) return false;
  if (item.Type > 3) return true;
  if (item.Quality < 3) return false;
  // Of type 3 and quality 3, id 101 is offered and id 102 is not; at quality 4 both are.
  return item.Quality != 3 || item.Id % 2 != 0;
}

bool InPool(Pool pool, const ItemConfig& item) {
  switch (pool) {
    case Pool::Common: return IsCommon(item);
    case Pool::Rare: return IsRare(item);
    case Pool::Slot: return IsSlot(item);
    case Pool::Party: return IsParty(item);
    case Pool::EventShop: return IsEventShop(item);
  }
  // Reached only by a value outside the enumerators.
  return false;
}

bool IsLow(const ItemConfig* item) { return item == nullptr || IsCommon(*item); }

std::vector<int> Collect(Pool pool, const std::vector<ItemConfig>& items) {
  std::vector<int> ids;
  for (const ItemConfig& item : items) {
    if (InPool(pool, item)) ids.push_back(item.Id);
  }
  return ids;
}

std::vector<std::string> EmptyBoxPools(const std::vector<ItemConfig>& items) {
  // The event shop is left out, so its being empty is not reported. An empty item list reports all
  // four names.
  static const std::pair<Pool, const char*> kBoxPools[] = {
      {Pool::Common, "common"}, {Pool::Rare, "rare"}, {Pool::Slot, "slot"}, {Pool::Party, "party"}};
  std::vector<std::string> empty;
  for (const auto& [pool, name] : kBoxPools) {
    bool any = false;
    for (const ItemConfig& item : items) any = any || InPool(pool, item);
    if (!any) empty.emplace_back(name);
  }
  return empty;
}

}  // namespace ItemPools
