/*
 * Decodes the configuration tables from Thrift bytes and checks the lookups over them. The
 * DataManager cases feed it fixture files in the order of TXT_NAME_ARRAY, while the store cases
 * build small tables in memory, serialize them and parse them back. Lookups hand out shared
 * pointers to records inside the parsed table, so an edit reaches later readers and a held record
 * survives a new parse. The fixture class resets the singletons around each case, so no parsed
 * table carries over.
 */
#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <thrift/Thrift.h>

#include "core/Singleton.h"
#include "data/config/ConfigList.h"
#include "data/config/ConfigStores.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "tests/src/data/config/CompactBytes.h"

using Communication::ThriftSerialize;

namespace {

// Reads a whole table file in binary mode, so that no byte is translated. The check on the stream
// is not fatal: a file that cannot be opened marks the test as failed and still returns an empty
// vector.
std::vector<uint8_t> FixtureBytes(const std::string& assetName) {
  std::filesystem::path path =
      std::filesystem::path(QUESSEL_DATA_FIXTURE_ROOT) / "ResTxt" / (assetName + ".bytes");
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  std::ostringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  return std::vector<uint8_t>(s.begin(), s.end());
}

class DataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSingletonsForTesting(); }
  void TearDown() override { ResetSingletonsForTesting(); }

  // Parses every table. The array index is cast to ETXT_NAME, so this relies on the names standing
  // in enum order, which DataManagerNames checks.
  DataManager& LoadFixtures() {
    DataManager& data = DataManager::Instance();
    for (size_t i = 0; i < DataManager::TXT_NAME_ARRAY.size(); ++i) {
      data.ParseTable(static_cast<ETXT_NAME>(i), FixtureBytes(DataManager::TXT_NAME_ARRAY[i]));
    }
    return data;
  }
};

}  // namespace

TEST(DataManagerNames, TheTenTablesInLoadOrder) {
  // The order matters as much as the names: a name's position is its enum value.
  const char* expected[] = {"ItemConfig_txtpkg",     "HeroConfig_txtpkg",
                            "SkillConfig_txtpkg",    "BuffConfig_txtpkg",
                            "LanguageConfig_txtpkg", "SceneConfig_txtpkg",
                            "ChengjiuConfig_txtpkg", "MonsterConfig_txtpkg",
                            "BattleSkillConfig_txtpkg", "ShiLianConfig_txtpkg"};
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(DataManager::TXT_NAME_ARRAY[i], expected[i]);
    EXPECT_EQ(DataManager::FindEnum(expected[i]), static_cast<ETXT_NAME>(i));
  }
  // The match is exact. Lower case, a missing suffix, a trailing space and an unlisted name all
  // give Max.
  for (const char* other : {"", "itemconfig_txtpkg", "ItemConfig", "ItemConfig_txtpkg ",
                            "LootConfig_txtpkg"}) {
    EXPECT_EQ(DataManager::FindEnum(other), ETXT_NAME::Max) << other;
  }
}

TEST_F(DataManagerTest, BeforeParsingTablesAreMissingAndLookupsMiss) {
  DataManager& data = DataManager::Instance();
  EXPECT_EQ(data.GetItemTable(), nullptr);
  EXPECT_EQ(data.GetLanguageTable(), nullptr);
  EXPECT_EQ(data.GetItemConfig(1), nullptr);
  EXPECT_EQ(data.GetMonsterConfig(1000), nullptr);
  // Before parsing, table getters give null but list getters give an empty list, so callers can
  // loop over a list without a null check.
  ASSERT_NE(data.GetHeroList(), nullptr);
  EXPECT_TRUE(data.GetHeroList()->empty());
  EXPECT_TRUE(data.GetChengjiuList()->empty());
  // Max stands for no table, so parsing into it is a caller's error and raises out_of_range, not a
  // Thrift error.
  EXPECT_THROW(data.ParseTable(ETXT_NAME::Max, {}), std::out_of_range);
}

TEST_F(DataManagerTest, LookupsGiveTheFirstRecordOfAnId) {
  DataManager& data = LoadFixtures();
  ASSERT_NE(data.GetItemConfig(1), nullptr);
  EXPECT_EQ(data.GetItemConfig(1)->Name, "铁剑");  // a later record shares the id
  // The table keeps all six records, the one with the repeated id included; only the lookup
  // settles on the first.
  EXPECT_EQ(data.GetItemTable()->Data.size(), 6u);
  EXPECT_EQ(data.GetItemConfig(999), nullptr);
  EXPECT_EQ(data.GetItemConfig(-1), nullptr);
  // A stage record without an id holds 0 and answers a lookup of 0.
  ASSERT_NE(data.GetSceneConfig(0), nullptr);
  EXPECT_EQ(data.GetSceneConfig(0)->Name, "无编号");
  // __isset is what tells an absent id from a stored 0, as the value is 0 in both cases.
  EXPECT_FALSE(data.GetSceneConfig(0)->__isset.Id);
  // One lookup per table.
  EXPECT_EQ(data.GetHeroData(2)->W1_str, "w_bow");
  EXPECT_EQ(data.GetSkillConfig(2)->Mp, 7);
  EXPECT_EQ(data.GetBuffData(113)->Attribute, std::vector<int32_t>({10, 99, 20}));
  EXPECT_EQ(data.GetLanguageConfig(3001)->Cn_hk, "鐵劍");
  EXPECT_FALSE(data.GetLanguageConfig(2001)->__isset.Cn_hk);
  EXPECT_EQ(data.GetChengjiuConfig(0)->Neednum, std::vector<int32_t>({10, 50, 100, 0}));
  EXPECT_EQ(data.GetMonsterConfig(1000)->Skill_list, std::vector<int32_t>({1101, 0, 1103}));
  EXPECT_EQ(data.GetBattleSkillConfig(30)->Limitstage, 200);
  EXPECT_EQ(data.GetShiLianConfig(1)->Train_max, 2);
  EXPECT_FALSE(data.GetShiLianConfig(2)->__isset.Train_max);
  EXPECT_EQ(data.GetHeroList()->size(), 2u);
  EXPECT_EQ(data.GetChengjiuList()->size(), 2u);
}

TEST_F(DataManagerTest, TablesAndLookupsShareTheSameRecords) {
  DataManager& data = LoadFixtures();
  auto skill = data.GetSkillConfig(2);
  // The lookup points at the element inside the table and not at a copy; id 2 is the record at
  // index 1.
  EXPECT_EQ(skill.get(), &data.GetSkillConfigTable()->Data[1]);
  // The battle's set-up changes the shared record; every reader sees it.
  skill->__set_Mp(25);
  EXPECT_EQ(data.GetSkillConfig(2)->Mp, 25);
  auto monster = data.GetMonsterConfig(101);
  EXPECT_EQ(monster->Model_scale, 0);
  monster->__set_Model_scale(1);
  EXPECT_EQ(data.GetMonsterConfig(101)->Model_scale, 1);
  // The list is a view of the same records too, so an edit made through any of the three routes
  // shows in the others.
  EXPECT_EQ(&(*data.GetHeroList())[0], data.GetHeroData(1).get());
}

TEST_F(DataManagerTest, HeldRecordsOutliveAReparse) {
  DataManager& data = LoadFixtures();
  std::shared_ptr<HeroConfig> held = data.GetHeroData(1);
  auto heldList = data.GetHeroList();
  data.ParseTable(ETXT_NAME::HeroConfig, FixtureBytes("HeroConfig_txtpkg"));
  // Comparing addresses is sound because `held` keeps the old table alive, so the new record
  // cannot have taken its place in memory.
  EXPECT_NE(data.GetHeroData(1).get(), held.get());
  EXPECT_EQ(held->Name, "骑士");           // still the old table's record, alive
  EXPECT_EQ(heldList->size(), 2u);
}

TEST_F(DataManagerTest, AFailedParseLeavesTheTableItMadeAndRaises) {
  DataManager& data = LoadFixtures();
  std::vector<uint8_t> damaged = FixtureBytes("ItemConfig_txtpkg");
  damaged.resize(damaged.size() / 2);
  // The earlier good table is not put back after the error, so a caller that catches it must not
  // go on as if nothing had changed.
  EXPECT_THROW(data.ParseTable(ETXT_NAME::ItemConfig, damaged), apache::thrift::TException);
  ASSERT_NE(data.GetItemTable(), nullptr);  // a new table, partly filled
}

TEST(ConfigStore, IndexedStoresMapTheFirstRecordOfEachId) {
  MonsterConfigTable table;
  // Ids 7, 8, 7 give a map of two entries, with 7 leading to "first", while the list keeps all
  // three records.
  for (auto [id, model] : {std::pair{7, "first"}, {8, "other"}, {7, "second"}}) {
    MonsterConfig monster;
    monster.Id = id;
    monster.Model = model;
    table.Data.push_back(monster);
  }
  std::vector<uint8_t> bytes = ThriftSerialize::Serialize(&table);
  MonsterDataBase store;
  EXPECT_EQ(store.GetData(), nullptr);
  EXPECT_TRUE(store.GetDataMap().empty());
  store.ParseData(bytes);
  EXPECT_EQ(store.GetDataMap().size(), 2u);
  EXPECT_EQ(store.GetDataMap().at(7)->Model, "first");
  // The map and the lookup by id give the very same record, not equal copies.
  EXPECT_EQ(store.GetDataMap().at(7).get(), store.GetData(7).get());
  EXPECT_EQ(store.GetDataList()->size(), 3u);
}

TEST(ConfigStore, UnloadedStoresFollowTheSamePattern) {
  WeaponSuitConfigTable suits;
  suits.Data.emplace_back();  // no fields at all: id 0
  suits.Data.emplace_back();
  // Now both records answer to id 0, one by default and one explicitly. The unset __isset.Id below
  // proves that the first one won.
  suits.Data.back().__set_Id(0);
  suits.Data.back().__set_Nameid(5);
  WeaponSuitDataBase store;
  store.ParseData(ThriftSerialize::Serialize(&suits));
  ASSERT_NE(store.GetData(0), nullptr);
  EXPECT_FALSE(store.GetData(0)->__isset.Id);
  EXPECT_EQ(store.GetData(1), nullptr);

  NameConfigTable names;
  names.Data.emplace_back();
  // No id is set here, so the record is found under 0.
  names.Data.back().__set_Name1_zh("名");
  NameDataBase nameStore;
  nameStore.ParseData(ThriftSerialize::Serialize(&names));
  EXPECT_EQ(nameStore.GetData(0)->Name1_zh, "名");
}

TEST(ConfigList, ReadsOutsideAListGiveTheFallback) {
  const std::vector<int32_t> values = {20, 5};
  struct Case {
    std::ptrdiff_t index;
    int32_t expected;
  };
  // The index is signed, so -1 is seen as out of range and does not wrap to a huge position.
  // Without an explicit fallback the result is 0.
  for (Case c : {Case{0, 20}, Case{1, 5}, Case{2, 0}, Case{-1, 0}, Case{1000, 0}}) {
    EXPECT_EQ(ListAt(values, c.index), c.expected) << c.index;
  }
  EXPECT_EQ(ListAt(values, 3, -7), -7);
  EXPECT_EQ(ListAt(std::vector<std::string>{"a"}, 1), "");
  // ListAt would give 0 for this empty list, but the membership test must not mistake that
  // fallback for an element.
  EXPECT_FALSE(ListHas(std::vector<int32_t>{}, 0));
}

TEST_F(DataManagerTest, DamagedTablesFailWithADecodeErrorNeverWorse) {
  // Every cut and a few byte values at every offset of every fixture table: the decode either
  // succeeds or raises a Thrift error (or, for the trial table, the refusal of a card-draw range
  // it cannot use); nothing else escapes, nothing crashes or over-allocates.
  DataManager& data = DataManager::Instance();
  int failures = 0;
  for (size_t t = 0; t < DataManager::TXT_NAME_ARRAY.size(); ++t) {
    const std::vector<uint8_t> good = FixtureBytes(DataManager::TXT_NAME_ARRAY[t]);
    // Parses one damaged input and counts a refusal. Any other exception type passes through and
    // fails the test, and out_of_range is accepted for the trial table alone.
    auto attempt = [&](std::span<const uint8_t> bytes) {
      try {
        data.ParseTable(static_cast<ETXT_NAME>(t), bytes);
      } catch (const apache::thrift::TException&) {
        ++failures;
      } catch (const std::out_of_range& refused) {
        EXPECT_EQ(static_cast<ETXT_NAME>(t), ETXT_NAME::ShiLianConfig) << refused.what();
        ++failures;
      }
    };
    // Cuts run from 0 to one byte short of the full size, so empty input is covered and the intact
    // table is left out.
    for (size_t cut = 0; cut < good.size(); ++cut) {
      attempt(std::span<const uint8_t>(good.data(), cut));
    }
    for (size_t at = 0; at < good.size(); ++at) {
      for (uint8_t value : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0xF9}, uint8_t{0xFF}}) {
        // A fresh copy for each value keeps the damage to a single byte at a time.
        std::vector<uint8_t> damaged = good;
        damaged[at] = value;
        attempt(damaged);
      }
    }
  }
  // Without this the test would also pass if the decoder accepted every damaged input.
  EXPECT_GT(failures, 0);
}
