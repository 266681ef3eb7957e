#pragma once

// A small item and hero table in the stores: the base of the box draw and shop rule tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/SaveTestSupport.h"
#include "battle/base/BattleFuncion.h"
#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "data/save/GameClock.h"
#include "data/save/GameData.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/TestBed.h"

namespace shoptest {

inline ItemConfig Item(int id, int type, int quality, int subtype = 0) {
  ItemConfig item;
  item.__set_Id(id);
  item.__set_Name("item" + std::to_string(id));
  item.__set_Type(type);
  item.__set_Quality(quality);
  item.__set_Subtype(subtype);
  item.__set_Icon("icon_" + std::to_string(id));
  return item;
}

// Boxes and keys; common cards 1-4 (qualities 1 and 2), rare cards 5-8 (quality 3, odd and even
// ids), a quality-3 card 87, slot cards 40 and 41, party cards 88, 95 and 99.
inline std::vector<ItemConfig> Items() {
  std::vector<ItemConfig> items;
  for (int id = 1000; id <= 1005; ++id) items.push_back(Item(id, 2, 0));
  items.push_back(Item(1, 3, 1, 1));
  items.push_back(Item(2, 3, 1, 2));
  items.push_back(Item(3, 3, 2, 3));
  items.push_back(Item(4, 3, 2, 1));
  items.push_back(Item(5, 3, 3, 1));
  items.push_back(Item(6, 3, 3, 2));
  items.push_back(Item(7, 3, 3, 3));
  items.push_back(Item(8, 3, 3, 3));
  items.push_back(Item(87, 3, 3, 3));
  items.push_back(Item(40, 4, 1));
  items.push_back(Item(41, 4, 2));
  items.push_back(Item(88, 5, 1));
  items.push_back(Item(95, 5, 2));
  items.push_back(Item(99, 5, 3));
  return items;
}

using savetest::Put;

// The player-state test base (fresh singletons, fixed clock and seed) with the shop's tables.
class ShopTest : public savetest::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    ItemConfigTable items;
    items.Data = Items();
    Put(ETXT_NAME::ItemConfig, items);
    HeroConfigTable heroes;
    for (int id = 1; id <= GameData::AllHeroNum; ++id) {
      HeroConfig hero;
      hero.__set_Id(id);
      hero.__set_Name("hero" + std::to_string(id));
      hero.__set_Model("h_" + std::to_string(id) + "_modelpkg");
      hero.__set_Type(1 + id % 4);
      heroes.Data.push_back(hero);
    }
    Put(ETXT_NAME::HeroConfig, heroes);
    data().Init();
  }

  const std::vector<ItemConfig>& items() { return DataManager::Instance().GetItemTable()->Data; }
  // The player owns exactly these heroes.
  void Own(const std::vector<int>& heroes) {
    data().HeroDataList.clear();
    for (int id : heroes) data().AddHero(id);
  }
};

}  // namespace shoptest
