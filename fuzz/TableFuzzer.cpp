// Every table through its store and lookups. The first byte picks the table (the ten loaded at
// start-up, the older skill base, the seven that no flow loads); the rest is the table file.
// A decode may fail with a Thrift error, the trial table may refuse a range; nothing else may
// escape, and a table that loads answers its lookups.

#include <stdexcept>

#include <thrift/Thrift.h>

#include "FuzzSupport.h"
#include "data/config/ConfigStores.h"
#include "data/config/DataManager.h"
#include "data/text/Language.h"

namespace {

// The ids of the first records, one that no table uses, and 0.
template <class Records>
std::vector<int> IdsOf(const Records& records) {
  // The three fixed ids make lookups run even on an empty table, and 2147483647 is the largest
  // int. At most 16 records add theirs, so a huge table costs no more than 19 lookups per pass.
  std::vector<int> ids = {0, -7, 2147483647};
  for (size_t i = 0; i < records.size() && i < 16; ++i) ids.push_back(records[i].Id);
  return ids;
}

// Decodes into a fresh store and looks up the sampled ids. Finding nothing is accepted, since the
// fixed ids need not exist; a record that carries another id aborts. Decode errors pass through to
// the entry point's catch.
template <class Store>
void ParseOther(std::span<const uint8_t> bytes) {
  Store store;
  store.ParseData(bytes);
  for (int id : IdsOf(store.GetData()->Data)) {
    if (auto record = store.GetData(id); record && record->Id != id) fuzz::Fail("a lookup by id gave another id");
  }
}

// Takes a getter whose result tests as a bool and gives the record through ->. An empty result
// passes here too.
template <class Getter>
void Check(const std::vector<int>& ids, Getter get) {
  for (int id : ids) {
    auto record = get(id);
    if (record && record->Id != id) fuzz::Fail("a lookup by id gave another id");
  }
}

void LookUp(ETXT_NAME table) {
  DataManager& data = DataManager::Instance();
  switch (table) {
    case ETXT_NAME::ItemConfig:
      Check(IdsOf(data.GetItemTable()->Data), [&](int id) { return data.GetItemConfig(id); });
      break;
    case ETXT_NAME::HeroConfig:
      Check(IdsOf(*data.GetHeroList()), [&](int id) { return data.GetHeroData(id); });
      break;
    case ETXT_NAME::SkillConfig:
      Check(IdsOf(data.GetSkillConfigTable()->Data), [&](int id) { return data.GetSkillConfig(id); });
      break;
    case ETXT_NAME::BuffConfig:
      // Fixed ids, not ones sampled from the records, so a table that uses other ids exercises
      // just the misses.
      Check({0, 1, 1001, -1}, [&](int id) { return data.GetBuffData(id); });
      break;
    case ETXT_NAME::LanguageConfig:
      Check(IdsOf(data.GetLanguageTable()->Data), [&](int id) { return data.GetLanguageConfig(id); });
      for (int type : {1, 2, 3}) {
        // Language::Type is shared by the whole process, so it goes back to 1 after the loop. The
        // texts are dropped; the calls only have to return.
        Language::Type = type;
        for (int id : IdsOf(data.GetLanguageTable()->Data)) Language::GetLanguage(id);
      }
      Language::Type = 1;
      break;
    case ETXT_NAME::SceneConfig:
      Check(IdsOf(data.GetSceneConfigTable()->Data), [&](int id) { return data.GetSceneConfig(id); });
      break;
    case ETXT_NAME::ChengjiuConfig:
      Check(IdsOf(*data.GetChengjiuList()), [&](int id) { return data.GetChengjiuConfig(id); });
      break;
    case ETXT_NAME::MonsterConfig:
      Check({0, 1, 101, -1}, [&](int id) { return data.GetMonsterConfig(id); });
      break;
    case ETXT_NAME::BattleSkillConfig:
      Check(IdsOf(data.GetBattleSkillConfigTable()->Data), [&](int id) { return data.GetBattleSkillConfig(id); });
      break;
    case ETXT_NAME::ShiLianConfig:
      Check({0, 1, 50, 100, 101}, [&](int id) { return data.GetShiLianConfig(id); });
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::Bed();
  fuzz::Quiet();
  // Values 0 to 9 are ETXT_NAME tables, 10 is the skill base and 11 to 17 the remaining stores:
  // byte 28 gives 28 % 18 = 10. Another store needs a larger modulus as well as a case.
  const int which = data[0] % 18;
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  try {
    if (which < 10) {
      DataManager::Instance().ParseTable(static_cast<ETXT_NAME>(which), bytes);
      // Reached only when ParseTable returns, since a decode error jumps to the catch below.
      LookUp(static_cast<ETXT_NAME>(which));
    } else if (which == 10) {
      SkillBaseDataBase store;
      store.ParseData(bytes);
      // These keys come from the map itself, so a null result is a failure here, unlike in Check
      // and ParseOther.
      for (const auto& [key, record] : store.GetData()->SkillBaseConfigMap) {
        if (store.GetData(key) == nullptr) fuzz::Fail("a skill base key is not found");
      }
    } else {
      switch (which) {
        case 11: ParseOther<PayDataBase>(bytes); break;
        case 12: ParseOther<WeaponSuitDataBase>(bytes); break;
        case 13: ParseOther<MapDataBase>(bytes); break;
        case 14: ParseOther<LimitDataBase>(bytes); break;
        case 15: ParseOther<ConstDataBase>(bytes); break;
        case 16: ParseOther<LevelDataBase>(bytes); break;
        // Takes 17, the one value left.
        default: ParseOther<NameDataBase>(bytes); break;
      }
    }
  } catch (const apache::thrift::TException&) {
  } catch (const std::out_of_range& refused) {
    // The exception is accepted for this one table; from another it aborts with its message.
    // Exceptions of other types are not caught.
    if (which != static_cast<int>(ETXT_NAME::ShiLianConfig)) fuzz::Fail(std::string("out_of_range: ") + refused.what());
  }
  return 0;
}
