#pragma once

// Small record sets put into the configuration stores for the player-state tests, and a test
// base that gives each case a fresh engine, fresh singletons and a fixed clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "battle/base/BattleFuncion.h"
#include "battle/base/MaskedInt.h"
#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "data/save/GameClock.h"
#include "data/save/GameData.h"
#include "engine/testing/TestBed.h"

namespace savetest {

inline ItemConfig Item(int id, int type, int quality, int subtype, std::vector<int32_t> professions = {}) {
  ItemConfig item;
  item.__set_Id(id);
  item.__set_Type(type);
  item.__set_Quality(quality);
  item.__set_Subtype(subtype);
  item.__set_Icon("icon_" + std::to_string(id));
  item.__set_Professionlimit(professions);
  return item;
}

inline HeroConfig Hero(int id, int profession, int type) {
  HeroConfig hero;
  hero.__set_Id(id);
  hero.__set_Model("h_" + std::to_string(id) + "_modelpkg");
  hero.__set_Profession(profession);
  hero.__set_Type(type);
  hero.__set_Att_value({100, 50, 20});
  hero.__set_Level_att({10, 5, 2});
  hero.__set_W1_str("w1_" + std::to_string(id));
  hero.__set_W2_str(id % 2 == 0 ? "w2_" + std::to_string(id) : "");
  return hero;
}

template <class Table>
void Put(ETXT_NAME name, const Table& table) {
  DataManager::Instance().ParseTable(name, Communication::ThriftSerialize::Serialize(&table));
}

// Twelve heroes (ids 1 to 12: professions 3 and 4 for the even ids, 1 and 2 for the odd ones),
// boxes 1000 to 1002, equipment cards of qualities 1 to 3 with both weapon subtypes, two slot
// cards, a party card, the three barred ids, and trial layers 1 to 3.
inline void PutRecords() {
  HeroConfigTable heroes;
  for (int id = 1; id <= 12; ++id) heroes.Data.push_back(Hero(id, id % 2 == 0 ? 3 + (id / 2) % 2 : 1 + (id / 2) % 2, 1 + id % 4));
  Put(ETXT_NAME::HeroConfig, heroes);

  ItemConfigTable items;
  for (int id : {1000, 1001, 1002}) items.Data.push_back(Item(id, 2, 0, 0));
  int id = 1;
  for (int quality = 1; quality <= 3; ++quality) {
    for (int subtype = 1; subtype <= 2; ++subtype) {
      items.Data.push_back(Item(id++, 3, quality, subtype));
      items.Data.push_back(Item(id++, 3, quality, subtype, {1, 2}));
    }
  }
  items.Data.push_back(Item(40, 4, 1, 0));
  items.Data.push_back(Item(41, 4, 2, 0));
  items.Data.push_back(Item(76, 3, 1, 3));
  items.Data.push_back(Item(82, 4, 1, 0));
  items.Data.push_back(Item(87, 3, 2, 3));
  items.Data.push_back(Item(88, 5, 1, 0));
  Put(ETXT_NAME::ItemConfig, items);

  ShiLianConfigTable layers;
  for (int layer = 1; layer <= 3; ++layer) {
    ShiLianConfig row;
    row.__set_Id(layer);
    row.__set_Hero_level_min(1);
    row.__set_Hero_level_max(1 + layer);
    row.__set_Equip_num_min(1);
    row.__set_Equip_num_max(3);
    row.__set_Equip_level_min(1);
    row.__set_Equip_level_max(3);
    row.__set_Equip_star_min(1);
    row.__set_Equip_star_max(3);
    row.__set_Train_min(0);
    row.__set_Train_max(2);
    layers.Data.push_back(row);
  }
  Put(ETXT_NAME::ShiLianConfig, layers);
}

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSingletonsForTesting();
    GameData::bPay = false;
    GameClock::SetNow(100000);
    BattleFuncion::SetRandomSeed(12345);
    PutRecords();
  }
  void TearDown() override {
    GameClock::SetNow(std::nullopt);
    GameData::bPay = false;
    ResetSingletonsForTesting();
  }

  GameData& data() { return GameData::Instance(); }

  // Hero 1 with, in the player's cards, a quality 2 and a quality 3 weapon (both subtype 1, icons
  // "icon_5" and "icon_9", in slots 0 and 2), a slot card in slot 3 and a missing UID in slot 4.
  HeroData EquippedHero() {
    data().cardUIDIndex = 1;
    data().AddItem(5, 1);   // UID 1
    data().AddItem(9, 1);   // UID 2
    data().AddItem(40, 1);  // slot card, UID 3
    HeroData hero(1);
    hero.EquipCardUID = {1, 0, 2, 3, 77};
    return hero;
  }

  // The currencies' masking offset, as the save writes it first (little-endian).
  static int SavedOffset(const GameData& game) {
    const std::string bytes = game.SaveBytes();
    uint32_t word = 0;
    for (int i = 3; i >= 0; --i) word = (word << 8) | static_cast<uint8_t>(bytes.at(static_cast<size_t>(i)));
    return static_cast<int>(word);
  }

  // Puts the state through a save whose currency offset is `offset` and whose three currencies
  // read 0 under it, as a game that drew that offset would hold them.
  void ZeroCurrenciesUnder(int offset) {
    std::string bytes = data().SaveBytes();
    const int32_t zero = MaskedInt(0, offset).Stored();
    bytes.replace(0, 16, ByteBuilder().ints({offset, zero, zero, zero}).str());
    data().LoadBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  }

  engine::testing::TestBed bed;
};

}  // namespace savetest
